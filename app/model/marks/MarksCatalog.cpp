/*
 * Builds the table that serves both as the add-mark menu and as the list of classes MarksList
 * accepts. Small helpers make the three sorts of row, buildCatalog puts them in menu order, and
 * marksCatalog keeps the result for the life of the program.
 */
#include "app/model/marks/MarksCatalog.h"

#include "basics/Translate.h"

namespace app::model {

namespace {

// The labels are translated where they stand, so that the translation tools find them.
CatalogRow mark(const char* typeName, const QString& label)
{
    // The name has to be spelled as Qt reports it, with its namespaces, because rows are looked up
    // by class.
    return {QString::fromLatin1(typeName), label};
}

// An empty type name marks a row that cannot be added as a mark.
CatalogRow header(const QString& label)
{
    return {QString(), label};
}

CatalogRow separator()
{
    // Only the label "-" tells a separator from a header, as both have an empty type name.
    return {QString(), QStringLiteral("-")};
}

QVector<CatalogRow> buildCatalog()
{
    // In Qt menu texts "&&" shows one ampersand, where a single one would set a shortcut key. A
    // mark's label here is also the base of the numbered label that new marks receive.
    return {
        header(translate("Marks Panel", "Crop && Fold")),
        mark("app::model::CropMarksParameters", translate("Marks Panel", "Crop Marks")),
        mark("app::model::GapCropMarksParameters", translate("Marks Panel", "Gap Crop Marks")),
        mark("app::model::PerforationMarksParameters", translate("Marks Panel", "Perforation Marks")),
        mark("app::model::TrimLineParameters", translate("Marks Panel", "Trim Line")),
        separator(),
        header(translate("Marks Panel", "Information")),
        mark("app::model::CustomTextParameters", translate("Marks Panel", "Text")),
        mark("app::model::PlateNamesParameters", translate("Marks Panel", "Plate Names")),
        mark("app::model::BarcodeParameters", translate("Marks Panel", "Barcode")),
        separator(),
        header(translate("Marks Panel", "Color Bars")),
        mark("app::model::ColorBarAutoParameters", translate("Marks Panel", "Color Bar (Auto)")),
        mark("app::model::ColorBarParameters", translate("Marks Panel", "Color Bar (PDF)")),
        separator(),
        header(translate("Marks Panel", "Registration", "Marks Menu")),
        mark("app::model::StarTargetParameters", translate("Marks Panel", "Star Target")),
        mark("app::model::BullEyeParameters", translate("Marks Panel", "Bull Eye")),
        separator(),
        header(translate("Marks Panel", "Booklet-specific")),
        mark("app::model::FoldingMarksParameters", translate("Marks Panel", "Folding Marks")),
        mark("app::model::CollatingMarksParameters", translate("Marks Panel", "Collating Marks")),
        separator(),
        header(translate("Marks Panel", "Other")),
        mark("app::model::AngleMarkParameters", translate("Marks Panel", "Angle Mark")),
        mark("app::model::CustomMarkParameters", translate("Marks Panel", "Custom Mark")),
    };
}

} // namespace

const QVector<CatalogRow>& marksCatalog()
{
    // Built on the first call; C++ runs this initialisation once even if threads arrive together,
    // and the returned reference stays valid until the program ends.
    static const QVector<CatalogRow> catalog = buildCatalog();
    return catalog;
}

} // namespace app::model

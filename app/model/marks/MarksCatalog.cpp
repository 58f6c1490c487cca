#include "app/model/marks/MarksCatalog.h"

#include "application/Basics/Translate.h"

namespace app::model {

namespace {

CatalogRow mark(const char* typeName, const char* label)
{
    return {QString::fromLatin1(typeName), translate("Marks Panel", label)};
}

CatalogRow header(const char* label, const char* disambiguation = nullptr)
{
    return {QString(), translate("Marks Panel", label, disambiguation)};
}

CatalogRow separator()
{
    return {QString(), QStringLiteral("-")};
}

QVector<CatalogRow> buildCatalog()
{
    return {
        header("Crop && Fold"),
        mark("app::model::CropMarksParameters", "Crop Marks"),
        mark("app::model::GapCropMarksParameters", "Gap Crop Marks"),
        mark("app::model::PerforationMarksParameters", "Perforation Marks"),
        mark("app::model::TrimLineParameters", "Trim Line"),
        separator(),
        header("Information"),
        mark("app::model::CustomTextParameters", "Text"),
        mark("app::model::PlateNamesParameters", "Plate Names"),
        mark("app::model::BarcodeParameters", "Barcode"),
        separator(),
        header("Color Bars"),
        mark("app::model::ColorBarAutoParameters", "Color Bar (Auto)"),
        mark("app::model::ColorBarParameters", "Color Bar (PDF)"),
        separator(),
        header("Registration", "Marks Menu"),
        mark("app::model::StarTargetParameters", "Star Target"),
        mark("app::model::BullEyeParameters", "Bull Eye"),
        separator(),
        header("Booklet-specific"),
        mark("app::model::FoldingMarksParameters", "Folding Marks"),
        mark("app::model::CollatingMarksParameters", "Collating Marks"),
        separator(),
        header("Other"),
        mark("app::model::AngleMarkParameters", "Angle Mark"),
        mark("app::model::CustomMarkParameters", "Custom Mark"),
    };
}

} // namespace

const QVector<CatalogRow>& marksCatalog()
{
    static const QVector<CatalogRow> catalog = buildCatalog();
    return catalog;
}

} // namespace app::model

/*
 * Turns a constant table of class names and source labels into translated rows, one for one.
 * PreprocessorsList draws on the result twice, for its menu and to check the class of an incoming
 * item, so a kind missing from the table can neither be offered nor inserted.
 */
#include "app/model/preprocessors/PreprocessorCatalog.h"

#include "basics/Translate.h"

namespace app::model {

namespace {

// Rows are recognised as separators by this pointer, not by the text, so a separator row must name
// the constant; a literal "-" could have another address and would go to translation.
const char* const separator = "-";

struct sSourceRow
{
    const char* typeName;
    const char* label;
};

// QT_TRANSLATE_NOOP leaves the text untranslated and only marks it for extraction; buildCatalog
// does the lookup, and its context "Preprocessor" must match the one used here.
const sSourceRow sourceRows[] = {
    {"app::model::InformationParameters", QT_TRANSLATE_NOOP("Preprocessor", "Information")},
    {"", separator},
    {"", QT_TRANSLATE_NOOP("Preprocessor", "Reorder Pages")},
    {"app::model::DuplicatorParameters", QT_TRANSLATE_NOOP("Preprocessor", "Clone Pages")},
    {"app::model::Nplus1Parameters", QT_TRANSLATE_NOOP("Preprocessor", "N + 1 Pages")},
    {"app::model::SplitterParameters", QT_TRANSLATE_NOOP("Preprocessor", "Split Pages")},
    {"app::model::ShuffleParameters", QT_TRANSLATE_NOOP("Preprocessor", "Shuffle Pages")},
    {"", separator},
    {"", QT_TRANSLATE_NOOP("Preprocessor", "Resize Pages")},
    {"app::model::OverrideBoxParameters", QT_TRANSLATE_NOOP("Preprocessor", "Override Box")},
    {"app::model::SetupBleedsParameters", QT_TRANSLATE_NOOP("Preprocessor", "Setup Bleeds")},
    {"app::model::PageScaleParameters", QT_TRANSLATE_NOOP("Preprocessor", "Scale Pages")},
    {"app::model::CenterAndCropParameters", QT_TRANSLATE_NOOP("Preprocessor", "Center and Crop")},
    {"", separator},
    {"", QT_TRANSLATE_NOOP("Preprocessor", "Rotation")},
    {"app::model::RotatorParameters", QT_TRANSLATE_NOOP("Preprocessor", "Rotate Pages")},
    {"", separator},
    {"", QT_TRANSLATE_NOOP("Preprocessor", "Other")},
    {"app::model::SlicingParameters", QT_TRANSLATE_NOOP("Preprocessor", "Slice Pages")},
    {"app::model::ScriptParameters", QT_TRANSLATE_NOOP("Preprocessor", "Script")},
};

QVector<CatalogRow> buildCatalog()
{
    QVector<CatalogRow> rows;
    for (const sSourceRow& row : sourceRows) {
        const bool isSeparator = row.label == separator;
        rows.append({QString::fromLatin1(row.typeName),
                     isSeparator ? QString::fromLatin1(separator) : translate("Preprocessor", row.label)});
    }
    return rows;
}

} // namespace

const QVector<CatalogRow>& preprocessorCatalog()
{
    // A function-local static: built exactly once, also when two threads ask first.
    static const QVector<CatalogRow> catalog = buildCatalog();
    return catalog;
}

} // namespace app::model

/*
 * Copies the model's sheet options one by one into a SheetSettings value, leaving the marks list
 * and the text variables to readers of their own.
 */
#include "PDF/Jobs/SheetSettings.h"

namespace pdf {

// A field added to SheetSettings has to be copied here too, or it keeps its default.
SheetSettings readSheetSettings(const app::model::DocumentModel& model)
{
    SheetSettings settings;
    settings.sheetsOrder = model.sheetsOrder();
    settings.duplex = model.enableDuplexPrinter();
    settings.flipBackside = model.flipBackside();
    settings.rotate90 = model.rotate90();
    settings.contentRotation = model.contentRotation();
    settings.alignmentH = model.contentAlignmentH();
    settings.alignmentV = model.contentAlignmentV();
    settings.trimBoxAroundPages = model.trimBoxAroundPages();
    settings.marks = readMarkSteps(model);
    settings.textVariables = readTextVariableSettings(model);
    return settings;
}

} // namespace pdf

#pragma once

#include "PDF/Jobs/JobTextVariables.h"
#include "PDF/Jobs/MarkProcessors.h"
#include "PDF/Types/ImpositionEnums.h"
#include "app/model/DocumentModel.h"

#include <vector>

namespace pdf {

// What the generation of every sheet reads of the document model, taken once per
// job together with the sheet builder: sheets generated on other threads then never
// read the model while the interface edits it, and never mix two setups.
struct SheetSettings
{
    imposition::eReorderMode sheetsOrder = imposition::eReorderMode::None;
    bool duplex = false;
    bool flipBackside = false;
    bool rotate90 = false;
    app::model::DocumentModel::eContentRotation contentRotation = app::model::DocumentModel::ContentRotation0;
    app::model::DocumentModel::eContentAlignment alignmentH = app::model::DocumentModel::Near;
    app::model::DocumentModel::eContentAlignment alignmentV = app::model::DocumentModel::Near;
    bool trimBoxAroundPages = false;
    // The enabled items of the marks list, in list order.
    std::vector<MarkStep> marks;
    TextVariableSettings textVariables;
};

SheetSettings readSheetSettings(const app::model::DocumentModel& model);

} // namespace pdf

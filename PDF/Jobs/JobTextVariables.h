#pragma once

#include "PDF/Imposition/TextFormatter/ITextFormatter.h"
#include "PDF/Types/Geometry.h"
#include "app/model/GapValues.h"
#include "toolbox/units/length.h"
#include "toolbox/units/multi_unit.h"

namespace app::model {
class DocumentModel;
}

namespace pdf {

// What the job's text variables read of the document model, taken with the sheet builder.
struct TextVariableSettings
{
    app::model::GapValues gapsHorizontal;
    app::model::GapValues gapsVertical;
    int gridRows = 0;
    int gridColumns = 0;
    toolbox::paper::universal_t gridGapH;
    toolbox::paper::universal_t gridGapV;
    // In points.
    SizeTemplate<double> pageSize;
    // Left x0, bottom y0, right x1, top y1, in points.
    RectTemplate<double> margins;
};

TextVariableSettings readTextVariableSettings(const app::model::DocumentModel& model);

// The variables every mark text of the job may use: today's date and the time now in
// the system locale's forms, the source file, its first page's trim size, and the
// job's gaps, grid, page size and margins, lengths written in the unit. Reads the
// source document under its lock; throws when its first page cannot be had.
imposition::TextVariables jobTextVariables(const TextVariableSettings& settings, toolbox::physical::units::length unit);

} // namespace pdf

#pragma once

#include "PDF/Types/Geometry.h"
#include "app/model/GapValues.h"
#include "toolbox/units/length.h"

#include <QString>

#include <string>

namespace app::model {
class DocumentModel;
}

namespace pdf {

// A model length in points: a one-unit length converted from its unit (NaN for a
// length without one), a sheet-size length by its figure in points or, without
// one, its best other figure converted.
template <typename Length>
double readLengthPoints(const Length& length)
{
    return static_cast<double>(length.get(toolbox::physical::units::pt));
}

// Left x0, bottom y0, right x1, top y1, in points.
RectTemplate<double> contentMargins(const app::model::DocumentModel& model);
// The sheet width and height in points, before any content alignment.
SizeTemplate<double> modelSheetSize(const app::model::DocumentModel& model);
// The first preprocessed source page as shown, in points.
SizeTemplate<double> sourcePageSize(const app::model::DocumentModel& model);
// The duplex back sides' offset in points; (0, 0) without duplex.
PointTemplate<double> backsideOffset(const app::model::DocumentModel& model);
// True when the content rotation is a quarter turn (90 or 270 degrees).
bool contentQuarterTurned(const app::model::DocumentModel& model);

// The figures of the gap list converted into the unit, each in the general format
// with 6 significant digits, separated by one blank: the form the engine's gap
// lists read.
QString formatGapValues(const app::model::GapValues& gaps, toolbox::physical::units::length unit);
// The same in points, as UTF-8 for the engine.
std::string gapsInPoints(const app::model::GapValues& gaps);

} // namespace pdf

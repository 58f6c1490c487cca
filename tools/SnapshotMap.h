#pragma once

#include "PDF/Imposition/Sheet.h"
#include "PDF/Types/Geometry.h"

#include <QString>
#include <QVariantMap>

#include <vector>

// A job's sheets as a tree of maps, lists and texts, so that two impositions
// compare as texts without rendering anything.
namespace test {

using SheetList = std::vector<pdf::imposition::SheetPtr>;

// Root map {"sheets": [sheet maps]}; throws std::runtime_error for a rotation,
// font or alignment that has no text form.
QVariantMap snapshotMap(const SheetList& sheets);

// Three decimals, trailing zeros and point stripped; magnitudes below 0.001 give "0".
QString numberText(double value);
QString sizeText(const pdf::SizeTemplate<double>& size);
QString pointText(const pdf::PointTemplate<double>& point);
// Corners in the order x0, y1, x1, y0.
QString rectText(const pdf::RectTemplate<double>& rect);
QString rotationText(int angle);

} // namespace test

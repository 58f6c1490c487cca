#pragma once

#include "PDF/Objects/IPDFDrawingContext.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"
#include "PDF/Types/Transform2D.h"
#include "pipe/messages.pb.h"

namespace pdf {
class IPDFPage;
}

// Geometry, boxes, rotations and pages between the engine contract and the pipe.
namespace acrobat {

// Corner (x0, y0) and the extent to (x1, y1), negative when x1 or y1 lies below.
fvpipe::Rect toPipeRect(const pdf::RectTemplate<double>& rect);
pdf::RectTemplate<double> fromPipeRect(const fvpipe::Rect& rect);
fvpipe::Point toPipePoint(const pdf::PointTemplate<double>& point);
fvpipe::Transform2D toPipeTransform(const pdf::Transform2D& matrix);
fvpipe::ColorRGB toPipeColorRGB(const pdf::ColorRGB& color);

// Both throw std::runtime_error for a value the pipe has no constant for.
fvpipe::eBoxType toPipeBoxType(pdf::ePageBoxType type);
fvpipe::eRotation toPipeRotation(pdf::eRotation rotation);
pdf::eRotation fromPipeRotation(fvpipe::eRotation rotation);

// A page goes as its document's handle and its index; throws std::runtime_error
// for a page of another engine's document.
fvpipe::PageHandle toPipePage(const pdf::IPDFPage& page);

} // namespace acrobat

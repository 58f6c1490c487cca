#pragma once

#include "PDF/MuPDF/Handle.h"
#include "PDF/MuPDF/MuPDFColor.h"
#include "PDF/Objects/OStreamParams.h"
#include "PDF/Types/Transform2D.h"

#include <variant>
#include <vector>

// What an output page is drawn from until endPage writes its content stream.
namespace mupdf {

struct PathPoint
{
    enum Kind { Move, Line, Bezier };
    Kind kind = Move;
    float x = 0;
    float y = 0;
    // The point ends its figure (" h" follows it).
    bool closesFigure = false;
};

// A point that does not close its figure, narrowed to single precision.
PathPoint pathPoint(PathPoint::Kind kind, const pdf::PointTemplate<double>& p);
// The points of a painter path's elements, narrowed to single precision; a
// curve needs its two data elements, and an unfinished one at the end is dropped.
std::vector<PathPoint> pathPoints(const std::vector<pdf::OStreamPathElement>& elements);

struct ClipPath
{
    std::vector<PathPoint> points;
    bool evenOdd = true;
};

// Overprint settings, which pages name through ExtGState dictionaries.
struct OverprintState
{
    bool stroke = false;
    bool fill = false;
    int mode = 0;

    bool empty() const { return !stroke && !fill && mode == 0; }
    bool operator==(const OverprintState& other) const
    {
        return stroke == other.stroke && fill == other.fill && mode == other.mode;
    }
};

// The state written before an object's own operators; a null colour writes nothing.
struct GraphicsState
{
    MuPDFColor fill;
    MuPDFColor stroke;
    float lineWidth = 1;
    std::vector<float> dash;
    float dashPhase = 0;
    std::vector<ClipPath> clips;
    OverprintState overprint;
};

struct PathObject
{
    enum class Fill { None, NonZeroWinding, EvenOdd };
    GraphicsState state;
    std::vector<PathPoint> points;
    Fill fill = Fill::None;
    bool stroke = false;
    pdf::Transform2D matrix;
};

// An image XObject (an indirect stream of the output document).
struct ImageObject
{
    ObjHandle image;
    pdf::Transform2D matrix;
};

// One placement of a Form XObject of the output: a source page's, or a text's
// in the text's colour.
struct PlacedPageObject
{
    GraphicsState state;
    int xobjectNumber = 0;
    pdf::Transform2D matrix;
};

using PageObject = std::variant<PathObject, ImageObject, PlacedPageObject>;

} // namespace mupdf

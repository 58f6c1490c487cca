#pragma once

#include "PDF/Objects/Color.h"
#include "PDF/Objects/EnginePointers.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"
#include "PDF/Types/Transform2D.h"

#include <cstdint>
#include <memory>
#include <vector>

// Arguments of the output-stream operations; the field order is part of the contract.
namespace pdf {

// A source box placed into a target rectangle, stretched to fill it.
struct OStreamPageParams
{
    IPDFPageConstPtr page;
    RectTemplate<double> target;
    // In the page's shown coordinates.
    RectTemplate<double> sourceBox;
    // -90, -180 and -270 count as 270, 180 and 90; other values as no turn.
    eRotation rotation = eRotation::Rotation0;
    eFlip flip = eFlip::None;
};

// A source page placed with a free matrix from its unrotated user space, clipped
// to a closed polygon in output-page coordinates.
struct OStreamPageParamsEx
{
    IPDFPageConstPtr page;
    Transform2D matrix;
    std::vector<PointTemplate<double>> clip;
};

// A mark page placed by its trim box, stretched or tiled along the target.
struct OStreamImageParams
{
    IPDFPageConstPtr page;
    RectTemplate<double> target;
    eRotation rotation = eRotation::Rotation0;
    eFlip flip = eFlip::None;
    bool tiled = false;
};

// Without a colour the line is not drawn; an empty pattern is a solid line.
struct OStreamLineParams
{
    PointTemplate<double> p1;
    PointTemplate<double> p2;
    ColorPtr color;
    double thickness = 0;
    std::vector<float> pattern;
    double dashPhase = 0;
};

// An empty colour leaves out the outline or the fill; with neither nothing is drawn.
struct OStreamRectParams
{
    RectTemplate<double> rect;
    ColorPtr strokeColor;
    double strokeThickness = 0;
    ColorPtr fillColor;
};

// The matrix maps the image's unit square onto the output page.
struct OStreamBitmapParams
{
    IPDFBitmapPtr bitmap;
    Transform2D matrix;
};

// One element of a path, the element model of a Qt painter path: a curve-to
// carries the first control point and is followed by two curve-data elements,
// the second control point and the end point.
struct OStreamPathElement
{
    enum Type : std::int32_t { MoveTo = 0, LineTo = 1, CurveTo = 2, CurveData = 3 };

    Type type = MoveTo;
    PointTemplate<double> point;
};

// A filled path; nothing is drawn without a colour or without elements.
struct OStreamPathParams
{
    enum FillRule : std::int32_t { EvenOdd = 0, NonZeroWinding = 1 };
    // Bits of `overprint`; any of them also selects overprint mode 1.
    static constexpr std::uint8_t kStrokeOverprint = 1;
    static constexpr std::uint8_t kFillOverprint = 2;

    FillRule fillRule = NonZeroWinding;
    std::vector<OStreamPathElement> elements;
    ColorPtr color;
    Transform2D matrix;
    std::uint8_t overprint = 0;
};

// A glyph's outline in the text's space with the glyph's origin at 0; never
// changed once made, so that every text drawing the glyph can share it and an
// engine can know it again by its address. Empty or null for a glyph without ink.
using OStreamOutline = std::shared_ptr<const std::vector<OStreamPathElement>>;

// One glyph of a text drawn as outlines: its outline, and where the glyph's
// origin lies in the text.
struct OStreamGlyph
{
    OStreamOutline outline;
    PointTemplate<double> origin;
};

// A text as filled outlines, glyph by glyph, all in one colour and placed by one
// matrix. The same glyph of a font at a size always has the same outline, so an
// engine may write each distinct outline once and place it by reference.
struct OStreamGlyphsParams
{
    OStreamPathParams::FillRule fillRule = OStreamPathParams::NonZeroWinding;
    std::vector<OStreamGlyph> glyphs;
    ColorPtr color;
    Transform2D matrix;
    std::uint8_t overprint = 0;
};

// The glyphs as one path: every outline moved to its origin, in glyph order.
OStreamPathParams joinedOutlines(const OStreamGlyphsParams& params);

} // namespace pdf

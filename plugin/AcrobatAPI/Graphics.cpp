/*
 * Builds stroked lines and painted rectangles as host path elements. Each builder fills a graphic
 * state on the stack, marks the fields it set through flags, hands the state to the path and then
 * adds the geometry. One helper creates the path and releases it on failure, so a caller gets
 * either a complete path, whose reference it must release, or the exception.
 */
#include "plugin/AcrobatAPI/Graphics.h"

#include "plugin/sdk/PICalls.h"

#include <algorithm>
#include <iterator>

namespace acrobat::graphics {
namespace {

// ASFixed has 16 fraction bits, so 0xA0000 is 10.0 and 0x10000 below is 1.0.
constexpr ASFixed kMiterLimit = 0xA0000;
constexpr ASFixed kFlatness = 0x10000;
constexpr std::size_t kMaxDashes = std::size(PDEDash{}.dashes);

PDEGraphicState baseState(ASFixed lineWidth)
{
    PDEGraphicState state{};
    state.lineWidth = lineWidth;
    state.miterLimit = kMiterLimit;
    state.flatness = kFlatness;
    // A field counts only when its flag is set, so the setters below must add their flags along
    // with the values.
    state.wasSetFlags = kPDELineWidthWasSet | kPDEMiterLimitWasSet | kPDEFlatnessWasSet;
    return state;
}

void setFill(PDEGraphicState& state, const PDEColorSpec& color)
{
    state.fillColorSpec = color;
    state.wasSetFlags |= kPDEFillCSpaceWasSet | kPDEFillCValueWasSet;
}

void setStroke(PDEGraphicState& state, const PDEColorSpec& color)
{
    state.strokeColorSpec = color;
    state.wasSetFlags |= kPDEStrokeCSpaceWasSet | kPDEStrokeCValueWasSet;
}

void setDash(PDEGraphicState& state, const sDash& dash)
{
    // An empty pattern leaves the flag unset, so no dash is asked for.
    if (dash.lengths.empty())
        return;
    state.dash.dashPhase = FloatToASFixed(dash.phase);
    // Lengths beyond the host's fixed array are dropped, as the copy would otherwise run past its
    // end.
    state.dash.dashLen = static_cast<ASInt32>(std::min(dash.lengths.size(), kMaxDashes));
    std::transform(dash.lengths.begin(), dash.lengths.begin() + state.dash.dashLen, state.dash.dashes,
                   [](float length) { return FloatToASFixed(length); });
    state.wasSetFlags |= kPDEDashWasSet;
}

// A new path that build completes; released again when the host raises.
template <class Build>
PDEPath newPath(PDEPathOpFlags op, const Build& build)
{
    const PDEPath path = PDEPathCreate();
    try {
        PDEPathSetPaintOp(path, op);
        build(path);
    } catch (...) {
        PDERelease(path);
        throw;
    }
    return path;
}

} // namespace

PDEPath createLine(const PDEColorSpec* strokeColor, ASFixed x1, ASFixed y1, ASFixed x2, ASFixed y2, double lineWidth,
                   const sDash* dash)
{
    return newPath(kPDEStroke, [&](PDEPath path) {
        PDEGraphicState state = baseState(FloatToASFixed(lineWidth));
        if (strokeColor)
            setStroke(state, *strokeColor);
        if (dash)
            setDash(state, *dash);
        PDEElementSetGState(path, &state, sizeof state);
        PDEPathAddSegment(path, kPDEMoveTo, x1, y1, 0, 0, 0, 0);
        PDEPathAddSegment(path, kPDELineTo, x2, y2, 0, 0, 0, 0);
    });
}

PDEPath createRect(const PDEColorSpec* fillColor, const PDEColorSpec* strokeColor, ASFixed x, ASFixed y, ASFixed width,
                   ASFixed height, ASFixed lineWidth)
{
    // With both colours the rectangle is filled and stroked; with neither the value is 0 and
    // nothing is painted.
    const PDEPathOpFlags op = (fillColor ? kPDEFill : 0) | (strokeColor ? kPDEStroke : 0);
    return newPath(op, [&](PDEPath path) {
        PDEGraphicState state = baseState(lineWidth);
        if (fillColor)
            setFill(state, *fillColor);
        if (strokeColor)
            setStroke(state, *strokeColor);
        PDEElementSetGState(path, &state, sizeof state);
        // The operator comes first, then its four operands; the size passed on is in bytes, here
        // five 32-bit values or 20.
        const ASInt32 data[] = {static_cast<ASInt32>(kPDERect), x, y, width, height};
        PDEPathSetData(path, data, sizeof data);
    });
}

} // namespace acrobat::graphics

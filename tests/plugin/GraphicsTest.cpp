/*
 * Tests the helpers that build lines and rectangles as PDE paths. The paths are made through the
 * plug-in's functions, then examined in the host's own records, where operators, coordinates and
 * graphics state can be read directly. Numbers there are fixed, with 16 fraction bits, so 1 is
 * 0x10000.
 */
#include "plugin/AcrobatAPI/Graphics.h"
#include "plugin/sdk/PICalls.h"
#include "tests/plugin/HostSession.h"
#include "tools/acrohost/HostState.h"

#include <gtest/gtest.h>

using namespace acrobat;
using acrohost::test::HostSession;

namespace {

// The path as the host keeps it.
const acrohost::PdePath& recordOf(PDEPath path)
{
    // The reference points into the host's table, so the tests read it before they release the
    // path.
    return acrohost::hostState().pde.get<acrohost::PdePath>(path, kPDEPath);
}

// These three are set on the paths of both helpers, whatever colours or dashes are given.
constexpr ASUns32 kWidthMiterFlatness = kPDELineWidthWasSet | kPDEMiterLimitWasSet | kPDEFlatnessWasSet;

// The initialisers ask the host for colour spaces, so a Colors object can only be made after the
// HostSession.
struct Colors
{
    PDEColorSpec red{PDEColorSpaceCreateFromName(ASAtomFromString("DeviceRGB")), {{fixedOne, 0, 0, 0}, {}, {}}};
    PDEColorSpec gray{PDEColorSpaceCreateFromName(ASAtomFromString("DeviceGray")), {{fixedOne / 2, 0, 0, 0}, {}, {}}};
};

} // namespace

TEST(Graphics, LinesCarryColourWidthAndAtMostElevenDashes)
{
    HostSession session;
    Colors colors;
    // Twelve dashes are given, one more than the state takes over: the last one kept is 11, at
    // index 10.
    graphics::sDash dash{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0.5f};
    const PDEPath line = graphics::createLine(&colors.red, FloatToASFixed(1), FloatToASFixed(2), FloatToASFixed(30),
                                              FloatToASFixed(40), 0.25, &dash);
    const acrohost::PdePath& record = recordOf(line);
    EXPECT_EQ(record.paintOp, kPDEStroke);
    // Operators and their coordinates lie in one flat list: the operator first, then its x and y.
    EXPECT_EQ(record.data, (std::vector<ASInt32>{kPDEMoveTo, FloatToASFixed(1), FloatToASFixed(2), kPDELineTo,
                                                 FloatToASFixed(30), FloatToASFixed(40)}));
    ASSERT_TRUE(record.state);
    const PDEGraphicState& state = *record.state;
    // 0x0C stands for the stroke colour, as in the rectangles below, and 0xF0 for width, miter
    // limit, flatness and dash. The fill bits 0x03 stay clear.
    EXPECT_EQ(state.wasSetFlags, 0xFCu);
    EXPECT_EQ(state.strokeColorSpec.space, colors.red.space);
    EXPECT_EQ(state.strokeColorSpec.value.color[0], fixedOne);
    // The width 0.25 becomes 0.25 * 65536 = 0x4000; by the same rule the miter limit is 10, the
    // flatness 1 and the dash phase 0.5.
    EXPECT_EQ(state.lineWidth, 0x4000);
    EXPECT_EQ(state.miterLimit, 0xA0000);
    EXPECT_EQ(state.flatness, 0x10000);
    EXPECT_EQ(state.dash.dashPhase, 0x8000);
    EXPECT_EQ(state.dash.dashLen, 11);
    EXPECT_EQ(state.dash.dashes[10], FloatToASFixed(11));
    EXPECT_EQ(state.fillColorSpec.space, nullptr);

    // A dash without elements and a null pointer must both give a solid line with the dash flag
    // unset.
    const graphics::sDash empty;
    for (const graphics::sDash* noDash : {&empty, static_cast<const graphics::sDash*>(nullptr)}) {
        const PDEPath plain = graphics::createLine(nullptr, 0, 0, 1, 1, 1.0, noDash);
        EXPECT_EQ(recordOf(plain).state->wasSetFlags, kWidthMiterFlatness) << "no colour, no dash";
        EXPECT_EQ(recordOf(plain).state->dash.dashLen, 0);
        PDERelease(plain);
    }
    PDERelease(line);
}

TEST(Graphics, RectanglesArePaintedByTheColoursGiven)
{
    HostSession session;
    Colors colors;
    // A colour that is given adds its paint operation and its two flag bits; with both, 0x03 and
    // 0x0C join to 0x0F. With neither, the path is still made, but invisible.
    const struct
    {
        const PDEColorSpec* fill;
        const PDEColorSpec* stroke;
        PDEPathOpFlags op;
        ASUns32 flags;
    } cases[] = {
        {nullptr, nullptr, kPDEInvisible, kWidthMiterFlatness},
        {&colors.gray, nullptr, kPDEFill, kWidthMiterFlatness | 0x03},
        {nullptr, &colors.red, kPDEStroke, kWidthMiterFlatness | 0x0C},
        {&colors.gray, &colors.red, kPDEFill | kPDEStroke, kWidthMiterFlatness | 0x0F},
    };
    for (const auto& c : cases) {
        // The line width is passed as a fixed number here, while createLine takes it as a plain
        // 0.25.
        const PDEPath rect = graphics::createRect(c.fill, c.stroke, FloatToASFixed(5), FloatToASFixed(6),
                                                  FloatToASFixed(70), FloatToASFixed(80), FloatToASFixed(1.5));
        const acrohost::PdePath& record = recordOf(rect);
        EXPECT_EQ(record.paintOp, c.op);
        EXPECT_EQ(record.data, (std::vector<ASInt32>{kPDERect, FloatToASFixed(5), FloatToASFixed(6), FloatToASFixed(70),
                                                     FloatToASFixed(80)}));
        EXPECT_EQ(record.state->wasSetFlags, c.flags);
        EXPECT_EQ(record.state->lineWidth, FloatToASFixed(1.5));
        EXPECT_EQ(record.state->miterLimit, 0xA0000);
        EXPECT_EQ(record.state->flatness, 0x10000);
        EXPECT_EQ(record.state->fillColorSpec.space, c.fill ? c.fill->space : nullptr);
        EXPECT_EQ(record.state->strokeColorSpec.space, c.stroke ? c.stroke->space : nullptr);
        PDERelease(rect);
    }
}

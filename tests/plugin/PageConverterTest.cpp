/*
 * Checks the conversions between the pipe's messages, the pdf matrix and the host's own rectangle,
 * matrix, atom and rotation types. One overloaded transform serves both directions, so the
 * argument's type picks the conversion. Values outside a mapping must fail with a fixed text,
 * which failureText catches from a lambda.
 */
#include "plugin/VozaruzArorary/PageConverter.h"
#include "plugin/sdk/PICalls.h"
#include "tests/plugin/HostSession.h"

#include <gtest/gtest.h>

using namespace acrobat;
using acrohost::test::failureText;

TEST(PageConverter, RectanglesBothWays)
{
    fvpipe::Rect wire;
    wire.mutable_point()->set_x(10.5);
    wire.mutable_point()->set_y(20);
    wire.mutable_size()->set_width(100.25);
    wire.mutable_size()->set_height(50);
    const ASFixedRect fixed = converter::transform(wire);
    // The wire point is the lower left corner and y grows upwards, so top is 20 + 50 = 70 and
    // right is 10.5 + 100.25 = 110.75.
    EXPECT_EQ(fixed.left, FloatToASFixed(10.5));
    EXPECT_EQ(fixed.top, FloatToASFixed(70));
    EXPECT_EQ(fixed.right, FloatToASFixed(110.75));
    EXPECT_EQ(fixed.bottom, FloatToASFixed(20));

    // Not normalised: a right edge left of the left one gives a negative width.
    const fvpipe::Rect back = converter::transform(
        ASFixedRect{FloatToASFixed(110), FloatToASFixed(20.5), FloatToASFixed(10), FloatToASFixed(70)});
    // The fields of ASFixedRect run left, top, right, bottom. The width is 10 - 110 = -100 and the
    // height 20.5 - 70 = -49.5, with the point still taken from left and bottom.
    EXPECT_EQ(back.point().x(), 110);
    EXPECT_EQ(back.point().y(), 70);
    EXPECT_EQ(back.size().width(), -100);
    EXPECT_EQ(back.size().height(), -49.5);
}

TEST(PageConverter, Matrices)
{
    const pdf::Transform2D matrix(0.1, 2, -3, 4.5, 100.25, -7);
    const ASFixedMatrix fixed = converter::transform(matrix);
    // 0.1 has no exact fixed-point value, so the expectation goes through the same conversion
    // instead of comparing with 0.1.
    EXPECT_EQ(fixed.a, FloatToASFixed(0.1));
    EXPECT_EQ(fixed.d, FloatToASFixed(4.5));
    EXPECT_EQ(fixed.h, FloatToASFixed(100.25));
    EXPECT_EQ(fixed.v, FloatToASFixed(-7));
    const ASDoubleMatrix exact = converter::ex::transform(matrix);
    // The ex variant keeps doubles, so here even 0.1 must come back unchanged.
    EXPECT_EQ(exact.a, 0.1);
    EXPECT_EQ(exact.c, -3);
    EXPECT_EQ(exact.h, 100.25);
}

TEST(PageConverter, BoxNamesFontsAndRotations)
{
    acrohost::test::HostSession session;
    // The order must follow the values of eBoxType, because the loop uses the index as the enum
    // value; 5 is the first value past the list.
    const char* const boxes[] = {"MediaBox", "CropBox", "BleedBox", "TrimBox", "ArtBox"};
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_STREQ(ASAtomGetString(converter::transform(static_cast<fvpipe::eBoxType>(kind))), boxes[kind]);
    EXPECT_EQ(failureText([] { converter::transform(static_cast<fvpipe::eBoxType>(5)); }),
              "Unknown pdf box specified.");

    EXPECT_EQ(converter::transform(fvpipe::Courier), "Courier");
    EXPECT_EQ(converter::transform(fvpipe::Helvetica), "Helvetica");
    EXPECT_EQ(converter::transform(fvpipe::Times), "TimesNewRoman");
    EXPECT_EQ(failureText([] { converter::transform(static_cast<fvpipe::eFont>(3)); }),
              "Specified font is not supported y Acrobat plug-in.");

    const struct
    {
        PDRotate degrees;
        fvpipe::eRotation rotation;
    } rotations[] = {
        {0, fvpipe::Rotation0}, {90, fvpipe::Rotation90}, {180, fvpipe::Rotation180}, {270, fvpipe::Rotation270}};
    for (const auto& r : rotations) {
        EXPECT_EQ(converter::transform(r.degrees), r.rotation);
        EXPECT_EQ(converter::transform(r.rotation), r.degrees);
    }
    // Angles are not folded into range: -90 is refused, not read as 270, and 360 is not read as 0.
    for (const PDRotate degrees : {45, -90, 360})
        EXPECT_EQ(failureText([&] { converter::transform(degrees); }),
                  "Provided PDRotate value is unsupported by VozaruzArorary.");
    EXPECT_EQ(failureText([] { converter::transform(static_cast<fvpipe::eRotation>(4)); }),
              "Provided fvpipe::eRotation value is unsupported by VozaruzArorary.");
}

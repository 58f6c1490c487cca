/*
 * Checks the text form of a list of gaps, a unit name and the figures separated by a semicolon, in
 * both directions. Expected values are mostly built field by field, so that they do not depend on
 * the parser under test. Reading is lenient about figures, where a bad piece becomes 0, but strict
 * about the unit, where an unknown name throws.
 */
#include "app/model/GapValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

namespace units = toolbox::physical::units;
using app::model::GapValues;

// Sets the fields directly and so can also hold values that the parser would turn into 0, such as
// NAN.
GapValues gaps(units::length unit, QList<long double> values)
{
    GapValues result;
    result.unit = unit;
    result.values = values;
    return result;
}

TEST(GapValues, DefaultIsEmptyPoints)
{
    const GapValues empty;
    EXPECT_EQ(empty.unit, units::pt);
    EXPECT_TRUE(empty.values.isEmpty());
    EXPECT_EQ(empty.toString(), "pt;");
}

TEST(GapValues, WritesTextForm)
{
    EXPECT_EQ(gaps(units::mm, {5, 5, 10}).toString(), "mm;5 5 10");
    EXPECT_EQ(gaps(units::mm, {}).toString(), "mm;");
    // Figures are written with six significant digits, so 1.23456789 becomes 1.23457 and longer
    // figures lose precision in text.
    EXPECT_EQ(gaps(units::in, {1.23456789L}).toString(), "in;1.23457");
    EXPECT_EQ(gaps(units::cm, {0.5L, 1e-07L}).toString(), "cm;0.5 1e-07");
}

TEST(GapValues, ReadsTextForm)
{
    struct Case
    {
        const char* text;
        units::length defaultUnit;
        GapValues expected;
    };
    // Without a semicolon the whole text is figures in the default unit; a third part, as in "mm;1
    // 2;3", is dropped. In "mm;a 2" the bad piece reads as 0 and keeps its place, so 2 remains the
    // second gap.
    const Case cases[] = {
        {"mm;5 5 10", units::pt, gaps(units::mm, {5, 5, 10})},
        {"5  7", units::mm, gaps(units::mm, {5, 7})},
        {"mm;", units::pt, gaps(units::mm, {})},
        {"", units::cm, gaps(units::cm, {})},
        {"mm;1 2;3", units::pt, gaps(units::mm, {1, 2})},
        {"mm;a 2", units::pt, gaps(units::mm, {0, 2})},
        {"millimeters;5", units::pt, gaps(units::mm, {5})},
        {"10", units::pt, gaps(units::pt, {10})},
        {"10", units::mm, gaps(units::mm, {10})},
        {"in; 1.5 ", units::pt, gaps(units::in, {1.5L})},
    };
    for (const Case& c : cases) {
        const GapValues read(c.text, c.defaultUnit);
        EXPECT_EQ(read.unit, c.expected.unit) << c.text;
        EXPECT_EQ(read.values, c.expected.values) << c.text;
    }
}

// Presets are outside input: a gap that is no finite figure would put pages
// at undefined places, so it reads as 0 like any other piece that is no number.
TEST(GapValues, NonFiniteFiguresReadAsZero)
{
    const GapValues read(QStringLiteral("mm;nan 5 inf -inf NaN -Infinity"), units::pt);
    EXPECT_EQ(read.unit, units::mm);
    EXPECT_EQ(read.values, QList<long double>({0, 5, 0, 0, 0, 0}));
}

TEST(GapValues, UnknownUnitIsRejected)
{
    // An empty name before the semicolon is an error, although a wholly empty text takes the
    // default unit. Unit names are case-sensitive.
    for (const auto& [text, error] : {std::pair{";5", "Incorrect size units specified ()"},
                                      std::pair{"xx;5", "Incorrect size units specified (xx)"},
                                      std::pair{"MM;5", "Incorrect size units specified (MM)"}}) {
        try {
            GapValues(text, units::pt);
            FAIL() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), error);
        }
    }
}

TEST(GapValues, Equality)
{
    EXPECT_EQ(GapValues("mm;5", units::pt), GapValues("millimeters;5", units::pt));
    EXPECT_NE(gaps(units::mm, {5}), gaps(units::pt, {5}));
    EXPECT_NE(gaps(units::mm, {5}), gaps(units::mm, {5, 5}));
    // NAN differs from itself, so two lists holding it are unequal.
    EXPECT_NE(gaps(units::mm, {NAN}), gaps(units::mm, {NAN}));
}

TEST(GapValues, TextRoundTrip)
{
    const GapValues original = gaps(units::cm, {0.25L, 3, 12.5L});
    // The figures fit into six digits, and the default unit differs from the written one, so a
    // lost unit would show.
    EXPECT_EQ(GapValues(original.toString(), units::pt), original);
}

} // namespace

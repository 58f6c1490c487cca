#include "toolbox/units/length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

namespace units = toolbox::physical::units;

TEST(LengthUnits, TitlesAndNames)
{
    struct Case
    {
        units::length unit;
        const char* title;
        const char* longName;
    };
    const Case cases[] = {
        {units::pt, "pt", "points"},
        {units::mm, "mm", "millimeters"},
        {units::cm, "cm", "centimeters"},
        {units::in, "in", "inches"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(units::lengthToString(c.unit), c.title);
        EXPECT_EQ(units::lengthFromString(c.title), c.unit);
        EXPECT_EQ(units::lengthFromString(c.longName), c.unit);
    }
    EXPECT_EQ(units::lengthToString(units::none), "");
    EXPECT_EQ(units::lengthToString(static_cast<units::length>(4)), "");
    EXPECT_EQ(units::lengthToString(static_cast<units::length>(-1)), "");
}

TEST(LengthUnits, UnknownNameIsRejected)
{
    for (const char* name : {"Inches", "MM", "", "xx", "inch"}) {
        try {
            units::lengthFromString(name);
            FAIL() << name;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Incorrect size units specified (") + name + ")");
        }
    }
}

TEST(LengthUnits, ConversionFactors)
{
    // Decimal constants are binary64 values widened to extended precision.
    const long double ptPerMm = 2.834646;
    const long double ptPerCm = 28.34646;
    struct Case
    {
        int from;
        int to;
        long double factor;
    };
    const Case cases[] = {
        {units::pt, units::mm, 1.0L / ptPerMm},
        {units::pt, units::cm, 1.0L / ptPerCm},
        {units::pt, units::in, 1.0L / 72},
        {units::mm, units::pt, ptPerMm},
        {units::mm, units::cm, 0.1L},
        {units::mm, units::in, 1.0L / static_cast<long double>(25.4)},
        {units::cm, units::pt, ptPerCm},
        {units::cm, units::mm, 10},
        {units::cm, units::in, 1.0L / static_cast<long double>(2.54)},
        {units::in, units::pt, 72},
        {units::in, units::mm, static_cast<long double>(25.4)},
        {units::in, units::cm, static_cast<long double>(2.54)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(units::getConversion(c.from, c.to), c.factor) << c.from << "->" << c.to;

    EXPECT_NEAR(static_cast<double>(units::getConversion(units::pt, units::mm)), 0.35277773662037514, 1e-17);
    EXPECT_NEAR(static_cast<double>(units::getConversion(units::mm, units::in)), 0.039370078740157482, 1e-18);
    // One millimetre is 2.834646 pt, not 72 / 25.4.
    EXPECT_NE(units::getConversion(units::mm, units::pt), 72.0L / 25.4L);
}

TEST(LengthUnits, ValuesOutsideTheTableGiveNoFactor)
{
    for (int bad : {-1, 4, 5, 6, 1000}) {
        EXPECT_TRUE(std::isnan(units::getConversion(bad, units::pt))) << bad;
        EXPECT_TRUE(std::isnan(units::getConversion(units::pt, bad))) << bad;
        EXPECT_TRUE(units::getBestConversionSource(bad).empty()) << bad;
    }
}

TEST(LengthUnits, ConversionPreferences)
{
    EXPECT_EQ(units::getBestConversionSource(units::pt), (std::vector<int>{units::in, units::cm, units::mm}));
    EXPECT_EQ(units::getBestConversionSource(units::mm), (std::vector<int>{units::cm, units::pt, units::in}));
    EXPECT_EQ(units::getBestConversionSource(units::cm), (std::vector<int>{units::mm, units::pt, units::in}));
    EXPECT_EQ(units::getBestConversionSource(units::in), (std::vector<int>{units::pt, units::cm, units::mm}));
}

} // namespace

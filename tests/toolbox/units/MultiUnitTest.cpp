#include "toolbox/units/multi_unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

namespace units = toolbox::physical::units;
using toolbox::paper::multi_t;
using toolbox::paper::universal_t;

template <typename Length>
Length length(std::initializer_list<std::pair<units::length, long double>> figures)
{
    Length value;
    for (const auto& [unit, figure] : figures)
        value.set(unit, figure);
    return value;
}

template <typename Length>
std::string errorOf(const QString& text)
{
    try {
        Length::fromString(text);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(MultiUnit, EmptyValue)
{
    const multi_t empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.unit, units::none);
    EXPECT_TRUE(std::isnan(empty.get(units::pt)));
    EXPECT_TRUE(std::isnan(toolbox::paper::empty_value));
    EXPECT_EQ(empty.toString(), "null");
    EXPECT_EQ(universal_t().toString(), "null");
}

TEST(MultiUnit, SetKeepsOrClearsOtherFigures)
{
    const auto sheet = length<multi_t>({{units::mm, 210}, {units::in, 8.268L}});
    EXPECT_EQ(sheet.unit, units::in);
    EXPECT_EQ(sheet.values[units::mm], 210);
    EXPECT_EQ(sheet.values[units::in], 8.268L);

    const auto single = length<universal_t>({{units::mm, 210}, {units::in, 8.268L}});
    EXPECT_EQ(single.unit, units::in);
    EXPECT_TRUE(std::isnan(single.values[units::mm]));
    EXPECT_EQ(single.get(units::in), 8.268L);
}

TEST(MultiUnit, SetRefusesUnitsOutsideTheTable)
{
    universal_t value;
    EXPECT_THROW(value.set(units::none, 1), std::runtime_error);
    EXPECT_THROW(value.set(static_cast<units::length>(4), 1), std::runtime_error);
    EXPECT_TRUE(value.isEmpty());
    EXPECT_TRUE(std::isnan(length<universal_t>({{units::mm, 1}}).get(units::none)));
}

TEST(MultiUnit, ConversionOnRead)
{
    // pt prefers the inch figure over the millimetre one.
    const auto sheet = length<multi_t>({{units::mm, 210}, {units::in, 8.268L}});
    EXPECT_EQ(sheet.get(units::pt), 8.268L * 72);
    EXPECT_EQ(sheet.get(units::mm), 210);
    // cm prefers mm.
    EXPECT_EQ(sheet.get(units::cm), 210 * units::getConversion(units::mm, units::cm));

    const auto single = length<universal_t>({{units::mm, 210}});
    EXPECT_EQ(single.get(units::pt), 210 * static_cast<long double>(2.834646));

    // Reading leaves the value as it was.
    EXPECT_TRUE(std::isnan(single.values[units::pt]));
}

TEST(MultiUnit, FigureSetSlotBySlotWithoutMainUnit)
{
    multi_t sheet;
    sheet.values[units::pt] = 595;
    EXPECT_FALSE(sheet.isEmpty());
    EXPECT_EQ(sheet.unit, units::none);
    EXPECT_EQ(sheet.get(units::in), 595 * units::getConversion(units::pt, units::in));
    EXPECT_EQ(sheet.toString(), "595_pt;");

    // No shared unit and no main unit: compared in the first unit the left side holds.
    const auto larger = length<multi_t>({{units::in, 9}});
    EXPECT_TRUE(sheet < larger);
    EXPECT_FALSE(larger < sheet);
}

TEST(MultiUnit, WritesTextForm)
{
    struct Case
    {
        multi_t value;
        const char* text;
    };
    const Case cases[] = {
        {length<multi_t>({{units::mm, 210}}), "210_mm;"},
        {length<multi_t>({{units::mm, 210}, {units::in, 8.267716535L}}), "210_mm;8.26772_in"},
        {length<multi_t>({{units::in, 8.5L}}), "8.5_in"},
        {length<multi_t>({{units::pt, 1e-07L}}), "1e-07_pt;"},
        {length<multi_t>({{units::pt, 1e6L}}), "1e+06_pt;"},
        {length<multi_t>({{units::in, 1}, {units::pt, 72}, {units::cm, 2.54L}}), "72_pt;2.54_cm;1_in"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.toString(), c.text);

    EXPECT_EQ(length<universal_t>({{units::mm, 25.4L}}).toString(), "25.4_mm");
    EXPECT_EQ(length<universal_t>({{units::pt, 1234567.0L}}).toString(), "1.23457e+06_pt");
}

TEST(MultiUnit, ReadsTextForm)
{
    struct Case
    {
        const char* text;
        units::length unit; // none: the value is empty
        long double figure;
    };
    const Case cases[] = {
        {"null", units::none, 0},    {"", units::none, 0},       {";", units::none, 0},
        {"210_mm;", units::mm, 210}, {"210_mm", units::mm, 210}, {"12", units::pt, 12},
        {"abc_mm", units::mm, 0},    {"_mm", units::pt, 0},      {"10_mm_x", units::mm, 10},
        {"5_inches", units::in, 5},  {"5_in", units::in, 5},     {"2.5_centimeters", units::cm, 2.5},
        {"7_points", units::pt, 7},
    };
    for (const Case& c : cases) {
        for (bool multi : {true, false}) {
            const auto check = [&](const auto& value) {
                if (c.unit == units::none) {
                    EXPECT_TRUE(value.isEmpty()) << c.text;
                    return;
                }
                EXPECT_EQ(value.unit, c.unit) << c.text;
                EXPECT_EQ(value.values[c.unit], c.figure) << c.text;
            };
            if (multi)
                check(multi_t::fromString(c.text));
            else
                check(universal_t::fromString(c.text));
        }
    }
}

TEST(MultiUnit, ReadsSeveralFiguresIntoMultiOnly)
{
    const auto sheet = multi_t::fromString("210_mm;8.26772_in");
    EXPECT_EQ(sheet.unit, units::in);
    EXPECT_EQ(sheet.values[units::mm], 210);
    EXPECT_EQ(sheet.values[units::in], static_cast<long double>(8.26772));

    const auto replaced = multi_t::fromString("10_mm;20_mm");
    EXPECT_EQ(replaced.unit, units::mm);
    EXPECT_EQ(replaced.values[units::mm], 20);
    EXPECT_EQ(errorOf<universal_t>("10_mm;20_mm"),
              "multi_unit<> with 'exclusive' mode can not have more than one value, got 10_mm;20_mm");
}

TEST(MultiUnit, RejectsUnreadableText)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"NULL", "multi_unit<> can not be parsed from string NULL"},
        {"12;", "multi_unit<> can not be parsed from string 12;"},
        {"10_xx", "Incorrect size units specified (xx)"},
        {"5_Inches", "Incorrect size units specified (Inches)"},
        {"___", "multi_unit<> can not be parsed from string ___"},
        {"__;", "multi_unit<> can not be parsed from string __;"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf<multi_t>(c.text), c.error);
        EXPECT_EQ(errorOf<universal_t>(c.text), c.error);
    }
    EXPECT_EQ(errorOf<multi_t>("5_mm;__"), "multi_unit<> can not be parsed from string 5_mm;__");
}

TEST(MultiUnit, TextRoundTripKeepsSixDigits)
{
    const auto read = multi_t::fromString(length<multi_t>({{units::mm, 1.23456789L}}).toString());
    EXPECT_EQ(read.values[units::mm], static_cast<long double>(1.23457));
}

TEST(MultiUnit, UniversalOrderingConverts)
{
    const auto mm254 = universal_t::fromString("25.4_mm");
    const auto in1 = universal_t::fromString("1_in");
    EXPECT_TRUE(mm254 == in1);
    EXPECT_FALSE(mm254 < in1);
    EXPECT_TRUE(universal_t::fromString("25_mm") < in1);
    EXPECT_FALSE(in1 < universal_t::fromString("25_mm"));
}

TEST(MultiUnit, MultiEqualityDoesNotConvert)
{
    const auto mm254 = multi_t::fromString("25.4_mm");
    const auto in1 = multi_t::fromString("1_in");
    EXPECT_FALSE(mm254 == in1);
    EXPECT_FALSE(mm254 < in1); // compared in mm through conversion: equal, so not less

    const auto a4 = length<multi_t>({{units::mm, 210}});
    const auto a4Both = length<multi_t>({{units::mm, 210}, {units::in, 8.268L}});
    EXPECT_FALSE(a4 == a4Both);
    EXPECT_TRUE(a4 == length<multi_t>({{units::mm, 210}}));
    // The main unit is not compared.
    auto sameFiguresOtherUnit = length<multi_t>({{units::in, 8.268L}, {units::mm, 210}});
    EXPECT_TRUE(a4Both == sameFiguresOtherUnit);
}

TEST(MultiUnit, MultiOrderingNeedsEverySharedUnit)
{
    EXPECT_TRUE(length<multi_t>({{units::mm, 210}}) < length<multi_t>({{units::mm, 300}, {units::in, 1}}));
    EXPECT_FALSE(length<multi_t>({{units::mm, 210}, {units::in, 9}}) <
                 length<multi_t>({{units::mm, 300}, {units::in, 8}}));
    EXPECT_TRUE(length<multi_t>({{units::mm, 210}, {units::in, 8}}) <
                length<multi_t>({{units::mm, 300}, {units::in, 9}}));
}

TEST(MultiUnit, EmptyOperandsCompareFalse)
{
    const auto some = length<universal_t>({{units::mm, 1}});
    EXPECT_TRUE(universal_t() == universal_t());
    EXPECT_FALSE(universal_t() == some);
    EXPECT_FALSE(some == universal_t());
    EXPECT_FALSE(universal_t() < some);
    EXPECT_FALSE(some < universal_t());

    const auto sheet = length<multi_t>({{units::mm, 1}});
    EXPECT_FALSE(multi_t() < sheet);
    EXPECT_FALSE(sheet < multi_t());
    EXPECT_FALSE(sheet == multi_t());
}

} // namespace

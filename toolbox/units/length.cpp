#include "toolbox/units/length.h"

#include <QtGlobal>

#include <array>
#include <cmath>
#include <stdexcept>

namespace toolbox::physical::units {

namespace {

struct unitNames
{
    const char* title;
    const char* longName;
};

// The titles are the stored names too; the interface shows them translated.
constexpr std::array<unitNames, realUnitCount> names{{
    {QT_TRANSLATE_NOOP("Units", "pt"), "points"},
    {QT_TRANSLATE_NOOP("Units", "mm"), "millimeters"},
    {QT_TRANSLATE_NOOP("Units", "cm"), "centimeters"},
    {QT_TRANSLATE_NOOP("Units", "in"), "inches"},
}};

// The decimal constants are binary64 values widened to extended precision, so
// one millimetre is 2.834646 pt rather than 72 / 25.4.
constexpr long double ptPerMm = static_cast<long double>(2.834646);
constexpr long double ptPerCm = static_cast<long double>(28.34646);
constexpr long double mmPerIn = static_cast<long double>(25.4);
constexpr long double cmPerIn = static_cast<long double>(2.54);

constexpr long double factors[realUnitCount][realUnitCount] = {
    // to:  pt       mm               cm                in
    {1.0L, 1.0L / ptPerMm, 1.0L / ptPerCm, 1.0L / 72.0L}, // from pt
    {ptPerMm, 1.0L, 1.0L / 10.0L, 1.0L / mmPerIn},        // from mm
    {ptPerCm, 10.0L, 1.0L, 1.0L / cmPerIn},               // from cm
    {72.0L, mmPerIn, cmPerIn, 1.0L},                      // from in
};

const std::array<std::vector<int>, realUnitCount> conversionSources{{
    {in, cm, mm}, // for pt
    {cm, pt, in}, // for mm
    {mm, pt, in}, // for cm
    {pt, cm, mm}, // for in
}};

} // namespace

bool isRealUnit(int unit)
{
    return unit >= pt && unit <= in;
}

std::string lengthToString(length unit)
{
    return isRealUnit(unit) ? names[unit].title : std::string();
}

std::optional<length> lengthNamed(const std::string& name)
{
    for (int unit = pt; unit <= in; ++unit) {
        if (name == names[unit].title || name == names[unit].longName)
            return static_cast<length>(unit);
    }
    return std::nullopt;
}

length lengthFromString(const std::string& name)
{
    if (const std::optional<length> unit = lengthNamed(name))
        return *unit;
    throw std::runtime_error("Incorrect size units specified (" + name + ")");
}

long double getConversion(int from, int to)
{
    if (!isRealUnit(from) || !isRealUnit(to))
        return std::nanl("");
    return factors[from][to];
}

std::vector<int> getBestConversionSource(int target)
{
    return isRealUnit(target) ? conversionSources[target] : std::vector<int>();
}

} // namespace toolbox::physical::units

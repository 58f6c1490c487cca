#include "UserInterface/DataTransformer_GapValues.h"

#include "PDF/Jobs/ModelReaders.h"
#include "app/model/GapValues.h"
#include "basics/Settings.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace declarative {

namespace {

namespace units = toolbox::physical::units;

units::length measurementUnit()
{
    return static_cast<units::length>(Settings::instance().measurementUnits());
}

std::optional<units::length> unitNamed(const QString& name)
{
    return units::lengthNamed(name.toStdString());
}

struct TypedGap
{
    double figure = 0;
    // None while the text has named no unit for it.
    std::optional<units::length> unit;
};

// The gaps of the figures' text, or none when a piece is no finite figure,
// names no unit of ours or names one where no figure waits for it.
std::optional<std::vector<TypedGap>> typedGaps(const QString& figures)
{
    // A figure and what follows it in the piece: a unit's name, or nothing.
    static const QRegularExpression figureFirst(
        QStringLiteral("^([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?)(.*)$"));
    std::vector<TypedGap> gaps;
    for (const QString& piece : figures.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = figureFirst.match(piece);
        if (!match.hasMatch()) {
            // "5 mm": the unit of the figure before it.
            const std::optional<units::length> unit = unitNamed(piece);
            if (!unit || gaps.empty() || gaps.back().unit)
                return std::nullopt;
            gaps.back().unit = unit;
            continue;
        }
        bool read = false;
        TypedGap gap;
        gap.figure = match.captured(1).toDouble(&read);
        if (!read || !std::isfinite(gap.figure))
            return std::nullopt;
        if (const QString name = match.captured(2); !name.isEmpty()) {
            gap.unit = unitNamed(name);
            if (!gap.unit)
                return std::nullopt;
        }
        gaps.push_back(gap);
    }
    return gaps;
}

// Gaps all typed in one unit keep their figures in it; others are converted
// to the unit of the figures that name none.
app::model::GapValues gapValues(const std::vector<TypedGap>& gaps, units::length defaultUnit)
{
    const auto unitOf = [defaultUnit](const TypedGap& gap) { return gap.unit.value_or(defaultUnit); };
    app::model::GapValues values;
    values.unit = gaps.empty() ? defaultUnit : unitOf(gaps.front());
    if (!std::all_of(gaps.begin(), gaps.end(), [&](const TypedGap& gap) { return unitOf(gap) == values.unit; }))
        values.unit = defaultUnit;
    // A unit's factor to itself is exactly 1: figures in the unit stay as typed.
    for (const TypedGap& gap : gaps)
        values.values.append(gap.figure * units::getConversion(unitOf(gap), values.unit));
    return values;
}

} // namespace

QVariant DataTransformer_GapValues::toInterface(const QVariant& value) const
{
    return pdf::formatGapValues(value.value<app::model::GapValues>(), measurementUnit());
}

QVariant DataTransformer_GapValues::toModel(const QVariant& value) const
{
    const QStringList parts = value.toString().split(QLatin1Char(';'));
    if (parts.size() > 2)
        return {};
    const std::optional<units::length> defaultUnit = parts.size() == 2 ? unitNamed(parts[0]) : measurementUnit();
    const std::optional<std::vector<TypedGap>> gaps = typedGaps(parts.last());
    if (!defaultUnit || !gaps)
        return {};
    return QVariant::fromValue(gapValues(*gaps, *defaultUnit));
}

} // namespace declarative

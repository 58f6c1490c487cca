/*
 * Stores a length as up to four figures, one slot per real unit, and converts only on reading.
 * set() fills a slot and records its unit; get() returns a held figure unchanged or derives it
 * from another slot. Comparison prefers slots that both sides hold and converts only when they
 * share none. The text form lists the held slots, and fromString() rebuilds a value from it
 * through set().
 */
#include "toolbox/units/multi_unit.h"

#include <QStringList>

#include <functional>
#include <stdexcept>

namespace toolbox::paper {
const long double empty_value = std::nanl("1");
}

namespace toolbox::physical {

namespace {

QString figureText(long double figure)
{
    // Six significant digits: 8.2677165 is written as "8.26772", so the text and stream forms keep
    // no more precision than that.
    return QString::number(static_cast<double>(figure), 'g', 6);
}

[[noreturn]] void throwUnreadable(const QString& text)
{
    throw std::runtime_error("multi_unit<> can not be parsed from string " + text.toStdString());
}

} // namespace

template <typename T, bool Multi>
multi_unit<T, Multi>::multi_unit()
    : unit(units::none)
{
    // NaN rather than 0 marks an unused slot, so a length of 0 still counts as held.
    values.fill(paper::empty_value);
}

template <typename T, bool Multi>
bool multi_unit<T, Multi>::isEmpty() const
{
    return firstHeldUnit() == units::none;
}

template <typename T, bool Multi>
int multi_unit<T, Multi>::firstHeldUnit() const
{
    for (int u = units::pt; u <= units::in; ++u) {
        if (holds(u))
            return u;
    }
    return units::none;
}

template <typename T, bool Multi>
void multi_unit<T, Multi>::set(units::length newUnit, T figure)
{
    if (!units::isRealUnit(newUnit))
        throw std::runtime_error("multi_unit<> can not hold a figure in unit " + std::to_string(newUnit));
    // With Multi the other slots stay as they are: after 210 mm and then 8 in, get(in) gives 8,
    // not 210 / 25.4.
    if (!Multi)
        values.fill(paper::empty_value);
    unit = newUnit;
    values[newUnit] = figure;
}

template <typename T, bool Multi>
T multi_unit<T, Multi>::get(units::length wanted) const
{
    // This must come before holds(), which indexes the array unchecked: units::none is 5, past the
    // four slots.
    if (!units::isRealUnit(wanted))
        return paper::empty_value;
    if (holds(wanted))
        return values[wanted];
    if (!Multi) {
        if (!units::isRealUnit(unit))
            return paper::empty_value;
        return values[unit] * units::getConversion(unit, wanted);
    }
    // The first held source wins. For points the order is in, cm, mm, so a value with 210 mm and
    // 8.5 in gives 8.5 * 72 = 612.
    for (int source : units::getBestConversionSource(wanted)) {
        if (holds(source))
            return values[source] * units::getConversion(source, wanted);
    }
    return paper::empty_value;
}

template <typename T, bool Multi>
template <typename Predicate>
bool multi_unit<T, Multi>::compare(const multi_unit& other, Predicate predicate) const
{
    // An empty value is unordered: it is neither less than another value nor greater.
    if (isEmpty() || other.isEmpty())
        return false;
    bool matched = false;
    // Shared slots are compared without conversion, and the predicate must hold in each: 210 mm
    // with 8 in is not less than 220 mm with 8 in, because 8 < 8 fails.
    for (int u = units::pt; u <= units::in; ++u) {
        if (holds(u) && other.holds(u)) {
            if (!predicate(values[u], other.values[u]))
                return false;
            matched = true;
        }
    }
    if (matched)
        return true;
    // A value filled slot by slot has no main unit; compare in the first unit it holds.
    const auto common = static_cast<units::length>(units::isRealUnit(unit) ? unit : firstHeldUnit());
    // For 20 mm < 1 in the common unit is mm; the right side converts to 25.4 and the test holds.
    return predicate(get(common), other.get(common));
}

template <typename T, bool Multi>
bool multi_unit<T, Multi>::operator<(const multi_unit& other) const
{
    return compare(other, std::less<T>());
}

template <typename T, bool Multi>
bool multi_unit<T, Multi>::operator==(const multi_unit& other) const
{
    // With Multi, equality needs the same slots held with the same figures, so 25.4 mm alone
    // differs from 1 in alone. Without it, the two are compared after conversion.
    if (Multi) {
        for (int u = units::pt; u <= units::in; ++u) {
            if (holds(u) != other.holds(u) || (holds(u) && values[u] != other.values[u]))
                return false;
        }
        return true;
    }
    if (isEmpty() && other.isEmpty())
        return true;
    return compare(other, std::equal_to<T>());
}

template <typename T, bool Multi>
QString multi_unit<T, Multi>::toString() const
{
    if (isEmpty())
        return QStringLiteral("null");
    if (!Multi) {
        const int shown = units::isRealUnit(unit) ? unit : firstHeldUnit();
        return figureText(values[shown]) + "_" +
               QString::fromStdString(units::lengthToString(static_cast<units::length>(shown)));
    }
    QString text;
    for (int u = units::pt; u <= units::in; ++u) {
        if (!holds(u))
            continue;
        text +=
            figureText(values[u]) + "_" + QString::fromStdString(units::lengthToString(static_cast<units::length>(u)));
        // Only inches go without a separator, so 210 mm alone gives "210_mm;". fromString() skips
        // the empty part after it.
        if (u != units::in)
            text += ";";
    }
    return text;
}

template <typename T, bool Multi>
multi_unit<T, Multi> multi_unit<T, Multi>::fromString(const QString& text)
{
    multi_unit result;
    if (text == QLatin1String("null"))
        return result;
    const QStringList parts = text.split(';', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return result;
    if (!Multi && parts.size() > 1) {
        throw std::runtime_error("multi_unit<> with 'exclusive' mode can not have more than one value, got " +
                                 text.toStdString());
    }
    // A bare number is read strictly, unlike a figure with a unit: "abc" throws, while "abc_mm"
    // becomes 0 mm.
    if (parts.size() == 1 && !text.contains('_')) {
        bool ok = false;
        const double figure = text.toDouble(&ok);
        if (!ok)
            throwUnreadable(text);
        result.set(units::pt, figure);
        return result;
    }
    for (const QString& part : parts) {
        const QStringList pieces = part.split('_', Qt::SkipEmptyParts);
        if (pieces.isEmpty())
            throwUnreadable(text);
        // A part without a unit is points, so "10;5_mm" holds 10 pt and 5 mm. When a unit is
        // repeated, the later figure replaces the earlier one.
        const auto partUnit = pieces.size() > 1 ? units::lengthFromString(pieces[1].toStdString()) : units::pt;
        // A figure that is no number reads as 0, as older files expect.
        result.set(partUnit, pieces[0].toDouble());
    }
    return result;
}

// The header declares these two instantiations extern; a further combination needs its own line
// here, as the member bodies are not visible elsewhere.
template class multi_unit<long double, true>;
template class multi_unit<long double, false>;

} // namespace toolbox::physical

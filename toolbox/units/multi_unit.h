#pragma once

#include "toolbox/units/length.h"

#include <QDataStream>
#include <QMetaType>
#include <QString>

#include <array>
#include <cmath>

namespace toolbox::physical {

// A length that remembers the unit it was entered in and is converted only
// when read in another unit. With Multi the value keeps a figure per unit side
// by side (a sheet size entered in mm and in keeps both); without it setting a
// figure clears the others. A slot holding NaN holds no figure.
template <typename T, bool Multi>
class multi_unit
{
public:
    multi_unit();

    bool isEmpty() const;

    // Throws std::runtime_error when unit is not one of pt, mm, cm, in.
    void set(units::length unit, T figure);

    // The figure in unit, converted when needed; NaN when none can be given.
    T get(units::length unit) const;

    bool operator<(const multi_unit& other) const;
    bool operator==(const multi_unit& other) const;
    bool operator!=(const multi_unit& other) const { return !(*this == other); }

    // "null" for an empty value, else "210_mm;8.26772_in" (Multi) or "25.4_mm".
    QString toString() const;
    // Reads the text form; a bare number is points. Throws std::runtime_error on
    // an unknown unit name, an unreadable number or, without Multi, several figures.
    static multi_unit fromString(const QString& text);

    // The unit of the figure set last; none in an empty value or one filled slot by slot.
    units::length unit;
    // One figure per real unit, indexed pt, mm, cm, in.
    std::array<T, units::realUnitCount> values;

private:
    template <typename Predicate>
    bool compare(const multi_unit& other, Predicate predicate) const;

    bool holds(int unit) const { return !std::isnan(values[unit]); }
    int firstHeldUnit() const;
};

template <typename T, bool Multi>
QDataStream& operator<<(QDataStream& stream, const multi_unit<T, Multi>& value)
{
    return stream << value.toString();
}

// A failed read leaves the value untouched; a text that is no length throws.
template <typename T, bool Multi>
QDataStream& operator>>(QDataStream& stream, multi_unit<T, Multi>& value)
{
    QString text;
    stream >> text;
    if (stream.status() == QDataStream::Ok)
        value = multi_unit<T, Multi>::fromString(text);
    return stream;
}

extern template class multi_unit<long double, true>;
extern template class multi_unit<long double, false>;

} // namespace toolbox::physical

namespace toolbox::paper {

// Holds a figure in each unit it was given in (the sheet size).
using multi_t = physical::multi_unit<long double, true>;
// Holds one figure, in its main unit (every other length of a job).
using universal_t = physical::multi_unit<long double, false>;

// The marker of a slot without a figure.
extern const long double empty_value;

} // namespace toolbox::paper

Q_DECLARE_METATYPE(toolbox::paper::multi_t)
Q_DECLARE_METATYPE(toolbox::paper::universal_t)

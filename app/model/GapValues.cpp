/*
 * Converts gap lists between their text form and a unit with figures; "mm;5 5 10" gives mm and
 * three values.
 */
#include "app/model/GapValues.h"

#include <QStringList>

#include <cmath>

namespace app::model {

namespace units = toolbox::physical::units;

GapValues::GapValues(const QString& text, units::length defaultUnit)
    : unit(defaultUnit)
{
    const QStringList parts = text.split(';');
    // split returns at least one part, so empty text is accepted and yields no figures.
    QString figures = parts[0];
    if (parts.size() > 1) {
        unit = units::lengthFromString(parts[0].toStdString());
        figures = parts[1];
    }
    for (const QString& piece : figures.split(' ', Qt::SkipEmptyParts)) {
        // toDouble also takes "nan" and "inf"; no gap can be either.
        const double figure = piece.toDouble();
        values.append(std::isfinite(figure) ? figure : 0.0);
    }
}

QString GapValues::toString() const
{
    QStringList figures;
    // Six significant digits: 10.1234567 is written as 10.1235.
    for (long double figure : values)
        figures.append(QString::number(static_cast<double>(figure), 'g', 6));
    return QString("%1;").arg(QString::fromStdString(units::lengthToString(unit))) + figures.join(' ');
}

bool GapValues::operator==(const GapValues& other) const
{
    // Nothing is converted, so 10 mm and 1 cm differ.
    return unit == other.unit && values == other.values;
}

} // namespace app::model

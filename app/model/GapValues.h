#pragma once

#include "toolbox/units/length.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace app::model {

// A list of lengths in one unit: the gaps between grid columns or rows, or the
// intervals of perforation marks. Its text form is "mm;5 5 10".
class GapValues
{
public:
    GapValues() = default;

    // Reads the text form; a text without ";" holds figures in defaultUnit.
    // Throws std::runtime_error on an unknown unit name; a figure that is no
    // finite number reads as 0.
    GapValues(const QString& text, toolbox::physical::units::length defaultUnit);

    QString toString() const;

    bool operator==(const GapValues& other) const;
    bool operator!=(const GapValues& other) const { return !(*this == other); }

    QList<long double> values;
    toolbox::physical::units::length unit = toolbox::physical::units::pt;
};

} // namespace app::model

Q_DECLARE_METATYPE(app::model::GapValues)

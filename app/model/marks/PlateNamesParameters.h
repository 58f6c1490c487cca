/*
 * Extends the text mark settings with one stored choice, which of the plates are named. Font size,
 * flip and placement come from the base classes.
 */
#pragma once

#include "app/model/marks/TextMarkParameters.h"

namespace app::model {

// The names of the colour plates of each sheet.
class PlateNamesParameters : public TextMarkParameters
{
    Q_OBJECT
    Q_PROPERTY(app::model::PlateNamesParameters::eColorsToUse colorsToUse READ get_colorsToUse WRITE set_colorsToUse
                   NOTIFY colorsToUseChanged)

public:
    // Which plates are named.
    enum eColorsToUse : int { CMYK = 0, CMYKAndSpot = 1, Spot = 2 };
    // Makes the enum known to Qt's meta-object system, so its values can be used by name.
    Q_ENUM(eColorsToUse)

    Q_INVOKABLE explicit PlateNamesParameters(toolbox::qt::model::Document* doc);

    eColorsToUse get_colorsToUse() const { return colorsToUse.get(); }
    void set_colorsToUse(eColorsToUse value) { colorsToUse.set(value); }

    toolbox::qt::model::DataProperty<eColorsToUse> colorsToUse{this, "colorsToUse"};

signals:
    void colorsToUseChanged();
};

} // namespace app::model

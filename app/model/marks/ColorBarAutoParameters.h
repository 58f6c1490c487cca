/*
 * Adds to the common colour-bar settings the two that only a generated bar needs: the gap between
 * patches and the choice of colours. Both are read and written through handles bound to the store
 * by name.
 */
#pragma once

#include "app/model/marks/ColorBarBaseParameters.h"

namespace app::model {

// A generated bar of square solid patches, one per colour of the job, `spacing` apart.
class ColorBarAutoParameters : public ColorBarBaseParameters
{
    Q_OBJECT
    Q_PROPERTY(toolbox::paper::universal_t spacing READ get_spacing WRITE set_spacing NOTIFY spacingChanged)
    Q_PROPERTY(app::model::ColorBarAutoParameters::eColorsToUse colorsToUse READ get_colorsToUse WRITE set_colorsToUse
                   NOTIFY colorsToUseChanged)

public:
    // Which colours get a patch.
    enum eColorsToUse : int { CMYK = 0, CMYKAndSpot = 1, Spot = 2 };
    // Q_ENUM makes the names of the values known to Qt's meta-object system and has to follow the
    // enum's declaration.
    Q_ENUM(eColorsToUse)

    Q_INVOKABLE explicit ColorBarAutoParameters(toolbox::qt::model::Document* doc);

    toolbox::paper::universal_t get_spacing() const { return spacing.get(); }
    void set_spacing(const toolbox::paper::universal_t& value) { spacing.set(value); }
    eColorsToUse get_colorsToUse() const { return colorsToUse.get(); }
    void set_colorsToUse(eColorsToUse value) { colorsToUse.set(value); }

    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> spacing{this, "spacing"};
    toolbox::qt::model::DataProperty<eColorsToUse> colorsToUse{this, "colorsToUse"};

signals:
    // The setters above do not emit these signals themselves.
    void spacingChanged();
    void colorsToUseChanged();
};

} // namespace app::model

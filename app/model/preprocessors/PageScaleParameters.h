#pragma once

#include "app/model/preprocessors/BaseResizingPreprocessorParameters.h"

namespace app::model {

// Scales pages to a target size or by a factor.
class PageScaleParameters : public BaseResizingPreprocessorParameters
{
    Q_OBJECT
    Q_PROPERTY(eScaleMode mode READ mode WRITE setMode NOTIFY modeChanged)

public:
    // Where the target size comes from: width and height, or the scale factor.
    enum eScaleMode : int { ScaleWithSize = 0, ScaleWithPercentage = 1 };
    Q_ENUM(eScaleMode)

    Q_INVOKABLE explicit PageScaleParameters(toolbox::qt::model::Document* doc);

    eScaleMode mode() const { return m_mode.get(); }
    void setMode(eScaleMode mode) { m_mode.set(mode); }

signals:
    void modeChanged();

private:
    toolbox::qt::model::DataProperty<eScaleMode> m_mode{this, "mode"};
};

} // namespace app::model

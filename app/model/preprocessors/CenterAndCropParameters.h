#pragma once

#include "app/model/preprocessors/BaseResizingPreprocessorParameters.h"

namespace app::model {

// Resizes pages about their centre, cropping what falls outside.
class CenterAndCropParameters : public BaseResizingPreprocessorParameters
{
    Q_OBJECT
    Q_PROPERTY(eResizeMode mode READ mode WRITE setMode NOTIFY modeChanged)

public:
    // Where the target size comes from: width and height, or the scale factor.
    enum eResizeMode : int { ResizeWithSize = 0, ResizeWithPercentage = 1 };
    Q_ENUM(eResizeMode)

    Q_INVOKABLE explicit CenterAndCropParameters(toolbox::qt::model::Document* doc);

    eResizeMode mode() const { return m_mode.get(); }
    void setMode(eResizeMode mode) { m_mode.set(mode); }

signals:
    void modeChanged();

private:
    toolbox::qt::model::DataProperty<eResizeMode> m_mode{this, "mode"};
};

} // namespace app::model

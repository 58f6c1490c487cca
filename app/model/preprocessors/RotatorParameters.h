#pragma once

#include "app/model/preprocessors/PreprocessorParameters.h"

namespace app::model {

// Turns the selected pages by quarter turns.
class RotatorParameters : public PreprocessorParameters
{
    Q_OBJECT
    Q_PROPERTY(eRotatorTarget target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(int angle READ angle WRITE setAngle NOTIFY angleChanged)

public:
    // Which pages turn, judged by how they show with their current rotation.
    enum eRotatorTarget : int { All = 0, Portrait = 1, Landscape = 2 };
    Q_ENUM(eRotatorTarget)

    Q_INVOKABLE explicit RotatorParameters(toolbox::qt::model::Document* doc);

    eRotatorTarget target() const { return m_target.get(); }
    void setTarget(eRotatorTarget target) { m_target.set(target); }
    // Quarter turns added to each selected page's rotation.
    int angle() const { return m_angle.get(); }
    void setAngle(int angle) { m_angle.set(angle); }

signals:
    void targetChanged();
    void angleChanged();

private:
    toolbox::qt::model::DataProperty<eRotatorTarget> m_target{this, "target"};
    toolbox::qt::model::DataProperty<int> m_angle{this, "angle"};
};

} // namespace app::model

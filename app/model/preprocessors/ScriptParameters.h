#pragma once

#include "app/model/preprocessors/PreprocessorParameters.h"

namespace app::model {

// A user script that the script preprocessor evaluates over the pages.
class ScriptParameters : public PreprocessorParameters
{
    Q_OBJECT
    Q_PROPERTY(QString script READ script WRITE setScript NOTIFY scriptChanged)

public:
    Q_INVOKABLE explicit ScriptParameters(toolbox::qt::model::Document* doc);

    QString script() const { return m_script.get(); }
    void setScript(const QString& script) { m_script.set(script); }

signals:
    void scriptChanged();

private:
    toolbox::qt::model::DataProperty<QString> m_script{this, "script"};
};

} // namespace app::model

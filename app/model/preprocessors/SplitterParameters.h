#pragma once

#include "app/model/preprocessors/PreprocessorParameters.h"

namespace app::model {

// Keeps a selection of pages: numbers from 1, negative numbers from the last
// page, ranges as "a..b".
class SplitterParameters : public PreprocessorParameters
{
    Q_OBJECT
    Q_PROPERTY(QString rules READ rules WRITE setRules NOTIFY rulesChanged)
    Q_PROPERTY(bool invert READ invert WRITE setInvert NOTIFY invertChanged)

public:
    Q_INVOKABLE explicit SplitterParameters(toolbox::qt::model::Document* doc);

    QString rules() const { return m_rules.get(); }
    void setRules(const QString& rules) { m_rules.set(rules); }
    // Keeps every page except the listed ones.
    bool invert() const { return m_invert.get(); }
    void setInvert(bool invert) { m_invert.set(invert); }

signals:
    void rulesChanged();
    void invertChanged();

private:
    toolbox::qt::model::DataProperty<QString> m_rules{this, "rules"};
    toolbox::qt::model::DataProperty<bool> m_invert{this, "invert"};
};

} // namespace app::model

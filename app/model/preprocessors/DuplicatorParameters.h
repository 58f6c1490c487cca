#pragma once

#include "app/model/preprocessors/PreprocessorParameters.h"

namespace app::model {

// Clones pages: the n-th number of the rules is how many copies the n-th page
// (or block of groupSize pages) of one pass gets.
class DuplicatorParameters : public PreprocessorParameters
{
    Q_OBJECT
    Q_PROPERTY(QString rules READ rules WRITE setRules NOTIFY rulesChanged)
    Q_PROPERTY(eMode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(int groupSize READ groupSize WRITE setGroupSize NOTIFY groupSizeChanged)

public:
    // How often the rules are applied.
    enum eMode : int {
        Loop = 0,        // pass after pass until the pages are used up
        Once = 1,        // once; the remaining pages are dropped
        OnceCopyRest = 2 // once; the remaining pages pass unchanged
    };
    Q_ENUM(eMode)

    Q_INVOKABLE explicit DuplicatorParameters(toolbox::qt::model::Document* doc);

    QString rules() const { return m_rules.get(); }
    void setRules(const QString& rules) { m_rules.set(rules); }
    eMode mode() const { return m_mode.get(); }
    void setMode(eMode mode) { m_mode.set(mode); }
    // Unbounded here; the chain reads values below 1 as 1.
    int groupSize() const { return m_groupSize.get(); }
    void setGroupSize(int groupSize) { m_groupSize.set(groupSize); }

signals:
    void rulesChanged();
    void modeChanged();
    void groupSizeChanged();

private:
    toolbox::qt::model::DataProperty<QString> m_rules{this, "rules"};
    toolbox::qt::model::DataProperty<eMode> m_mode{this, "mode"};
    toolbox::qt::model::DataProperty<int> m_groupSize{this, "groupSize"};
};

} // namespace app::model

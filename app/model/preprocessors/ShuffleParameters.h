#pragma once

#include "app/model/preprocessors/PreprocessorParameters.h"

namespace app::model {

// Arranges the pages of each group by the shuffle rules.
class ShuffleParameters : public PreprocessorParameters
{
    Q_OBJECT
    Q_PROPERTY(int groupSize READ groupSize WRITE setGroupSize NOTIFY groupSizeChanged)
    Q_PROPERTY(QString rules READ rules WRITE setRules NOTIFY rulesChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pageCountChanged)

public:
    Q_INVOKABLE explicit ShuffleParameters(toolbox::qt::model::Document* doc);

    int groupSize() const { return m_groupSize.get(); }
    void setGroupSize(int groupSize) { m_groupSize.set(groupSize); }
    QString rules() const { return m_rules.get(); }
    void setRules(const QString& rules) { m_rules.set(rules); }

    // Pages that reached the item in the latest run, for the rules editor.
    int pageCount() const { return m_pageCount; }
    void setPageCount(int count);

signals:
    void groupSizeChanged();
    void rulesChanged();
    void pageCountChanged();

private:
    int m_pageCount = 0;
    toolbox::qt::model::DataProperty<int> m_groupSize{this, "groupSize"};
    toolbox::qt::model::DataProperty<QString> m_rules{this, "rules"};
};

} // namespace app::model

#pragma once

#include "toolbox/qt/model/DataProperty.h"
#include "toolbox/qt/model/DataStore.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace app::model {

// Base of every item of the preprocessors list: whether the item runs, its
// display name, and the outcome of the latest preprocessing run. The outcome
// is written back by the source manager; it is never stored or undone.
class PreprocessorParameters : public toolbox::qt::model::DataStore
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QStringList issues READ issues NOTIFY issuesChanged)
    Q_PROPERTY(bool hasErrors READ hasErrors NOTIFY hasErrorsChangedChanged)

public:
    Q_INVOKABLE explicit PreprocessorParameters(toolbox::qt::model::Document* doc);

    bool enabled() const { return m_enabled.get(); }
    void setEnabled(bool enabled) { m_enabled.set(enabled); }
    QString label() const { return m_label.get(); }
    void setLabel(const QString& label) { m_label.set(label); }

    // The class name of the item's own class; the interface picks the editor by it.
    Q_INVOKABLE QString typeName() const;
    Q_INVOKABLE QStringList issues() const { return m_issues; }
    Q_INVOKABLE bool hasErrors() const { return m_hasErrors; }

    // Announces both every time: the interface refreshes on each run.
    void setIssues(const QStringList& issues, bool hasErrors);

signals:
    void enabledChanged();
    void labelChanged();
    void issuesChanged();
    void hasErrorsChangedChanged();

private:
    bool m_hasErrors = false;
    QStringList m_issues;
    toolbox::qt::model::DataProperty<bool> m_enabled{this, "enabled"};
    toolbox::qt::model::DataProperty<QString> m_label{this, "label"};
};

using PreprocessorParametersPtr = std::shared_ptr<PreprocessorParameters>;
using PreprocessorParametersConstPtr = std::shared_ptr<const PreprocessorParameters>;

} // namespace app::model

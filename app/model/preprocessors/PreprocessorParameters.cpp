/*
 * Registers the two properties that each preprocessor item stores, and keeps the run outcome in
 * plain members outside the data store.
 */
#include "app/model/preprocessors/PreprocessorParameters.h"

namespace app::model {

using toolbox::qt::model::DataStore;

PreprocessorParameters::PreprocessorParameters(toolbox::qt::model::Document* doc)
    : DataStore(doc)
{
    registerDataProperty("enabled", true, DataStore::boundNone(), DataStore::boundNone(), DataStore::Value);
    registerDataProperty("label", QStringLiteral(""), DataStore::boundNone(), DataStore::boundNone(), DataStore::Value);
}

QString PreprocessorParameters::typeName() const
{
    return QString::fromLatin1(metaObject()->className());
}

void PreprocessorParameters::setIssues(const QStringList& issues, bool hasErrors)
{
    // Both members are set before the first signal, so a slot reading either one sees a matching
    // pair.
    m_issues = issues;
    m_hasErrors = hasErrors;
    emit issuesChanged();
    emit hasErrorsChangedChanged();
}

} // namespace app::model

/*
 * Narrows a TranslationModel to the rows that match the filter settings and hands single rows to
 * scripts as maps. setFilter stores the settings and invalidates the filter, after which the base
 * class asks filterAcceptsRow about the source rows.
 */
#include "UserInterface/Translation/TranslationFilteringModel.h"

TranslationFilteringModel::TranslationFilteringModel(std::shared_ptr<TranslationModel> messages)
    : m_messages(std::move(messages))
{
    setSourceModel(m_messages.get());
}

void TranslationFilteringModel::setFilter(const QString& text, bool hideTranslated)
{
    const QString trimmed = text.trimmed();
    if (trimmed == m_filter && hideTranslated == m_hideTranslated)
        return;
    m_filter = trimmed;
    m_lowerCaseFilter = trimmed.toLower();
    m_hideTranslated = hideTranslated;
    invalidateFilter();
}

QVariantMap TranslationFilteringModel::get(int row) const
{
    QVariantMap roles;
    if (row < 0 || row >= rowCount())
        return roles;
    // The row counts shown rows, not source rows; the proxy index does the mapping.
    const QModelIndex shown = index(row, 0);
    const QHash<int, QByteArray> names = roleNames();
    for (auto role = names.cbegin(); role != names.cend(); ++role)
        roles.insert(QString::fromLatin1(role.value()), shown.data(role.key()));
    return roles;
}

bool TranslationFilteringModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    if (m_filter.isEmpty() && !m_hideTranslated)
        return true;
    const TranslationModel::Item& message = m_messages->item(sourceRow);
    if (message.ok && m_hideTranslated)
        return false;
    // An empty filter is contained in every text, so when only hiding is on, each unfinished
    // message passes here.
    for (const QString* text : {&message.context, &message.source, &message.translation, &message.comment}) {
        if (text->toLower().contains(m_lowerCaseFilter))
            return true;
    }
    return false;
}

#pragma once

#include "UserInterface/Translation/TranslationModel.h"

#include <QSortFilterProxyModel>
#include <QString>
#include <QVariantMap>

#include <memory>

// The messages the editor shows: those holding the filter text in any of their
// four texts, ignoring case, without the finished ones while they are hidden.
// Rows keep the order of the messages, and an edited row is filtered again at
// once.
class TranslationFilteringModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TranslationFilteringModel(std::shared_ptr<TranslationModel> messages);

    // The text is trimmed; rows are filtered again only when something changed.
    void setFilter(const QString& text, bool hideTranslated);

    // The roles of the shown row by name; empty for a row not shown.
    Q_INVOKABLE QVariantMap get(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    std::shared_ptr<TranslationModel> m_messages;
    QString m_filter;
    QString m_lowerCaseFilter;
    bool m_hideTranslated = false;
};

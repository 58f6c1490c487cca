#pragma once

#include "UserInterface/Translation/TranslationData.h"

#include <QAbstractListModel>
#include <QString>

#include <vector>

// The messages of one translation as the editor shows and edits them: one row
// per message, contexts in name order and messages in key order. Edits stay
// here, marked modified, until the editor saves them.
class TranslationModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        ContextRole = Qt::UserRole + 1,
        SourceRole,
        TranslationRole,
        CommentRole,
        OkRole,
        ModifiedRole,
    };

    struct Item
    {
        QString context;
        QString source;
        QString translation;
        QString comment;
        bool ok = false;
        bool modified = false;
    };

    explicit TranslationModel(const utils::translate::tsdata& data);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const Item& item(int row) const { return m_items[static_cast<std::size_t>(row)]; }

    // Edits the first message with exactly this context, source and comment;
    // false when there is none.
    bool updateItem(const QString& context, const QString& source, const QString& comment, const QString& translation,
                    bool ok);
    // Takes the file's entry of each message it has, unless that would replace
    // a finished text by an unfinished one. Messages the model lacks are ignored.
    void mergeFrom(const utils::translate::tsdata& file);
    // Every message as it now stands.
    utils::translate::tsdata translationData() const;
    // After a save: the current texts are the saved ones.
    void clearModified();

private:
    void setEntry(int row, const utils::translate::TranslationEntry& entry);

    std::vector<Item> m_items;
};

/*
 * Flattens a translation into rows, takes edits in place and turns the rows back into a
 * translation. setEntry is the one path by which texts change: updateItem and mergeFrom find the
 * row, and it stores the entry, sets the modified mark and tells the views. A row's context,
 * source and comment stay fixed after construction, so rows can be matched by them.
 */
#include "UserInterface/Translation/TranslationModel.h"

namespace {

using utils::translate::TranslationEntry;
using utils::translate::TranslationKey;
using utils::translate::tsdata;

} // namespace

TranslationModel::TranslationModel(const tsdata& data)
{
    for (auto context = data.cbegin(); context != data.cend(); ++context) {
        for (auto message = context->cbegin(); message != context->cend(); ++message)
            m_items.push_back(
                {context.key(), message.key().source, message->translation, message.key().comment, message->ok, false});
    }
}

int TranslationModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant TranslationModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Item& shown = item(index.row());
    switch (role) {
    case ContextRole:
        return shown.context;
    case SourceRole:
        return shown.source;
    case TranslationRole:
        return shown.translation;
    case CommentRole:
        return shown.comment;
    case OkRole:
        return shown.ok;
    case ModifiedRole:
        return shown.modified;
    default:
        return {};
    }
}

QHash<int, QByteArray> TranslationModel::roleNames() const
{
    return {{ContextRole, "context"}, {SourceRole, "source"}, {TranslationRole, "translation"},
            {CommentRole, "comment"}, {OkRole, "ok"},         {ModifiedRole, "modified"}};
}

// The row is not checked, so callers must pass an existing one. The mark is set even when the new
// entry equals the old one.
void TranslationModel::setEntry(int row, const TranslationEntry& entry)
{
    Item& changed = m_items[static_cast<std::size_t>(row)];
    changed.translation = entry.translation;
    changed.ok = entry.ok;
    changed.modified = true;
    emit dataChanged(index(row), index(row));
}

bool TranslationModel::updateItem(const QString& context, const QString& source, const QString& comment,
                                  const QString& translation, bool ok)
{
    for (int row = 0; row < rowCount(); ++row) {
        const Item& candidate = item(row);
        if (candidate.context == context && candidate.source == source && candidate.comment == comment) {
            setEntry(row, {translation, ok});
            return true;
        }
    }
    return false;
}

void TranslationModel::mergeFrom(const tsdata& file)
{
    for (int row = 0; row < rowCount(); ++row) {
        const Item& current = item(row);
        const auto context = file.constFind(current.context);
        if (context == file.cend())
            continue;
        const auto message = context->constFind(TranslationKey{current.source, current.comment});
        if (message == context->cend())
            continue;
        // An equal entry is skipped so that its row is not marked modified. Of the differing ones,
        // an unfinished row takes either kind, while a finished "A" stays when the file has an
        // unfinished "B".
        const bool differs = message->translation != current.translation || message->ok != current.ok;
        // A finished text is only ever replaced by a finished one.
        if (differs && (!current.ok || message->ok))
            setEntry(row, *message);
    }
}

tsdata TranslationModel::translationData() const
{
    tsdata data;
    // Keys came from a map and are never edited, so no two rows overwrite each other here. A
    // context without messages has no row and is not in the result.
    for (const Item& message : m_items)
        data[message.context].insert({message.source, message.comment}, {message.translation, message.ok});
    return data;
}

void TranslationModel::clearModified()
{
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row).modified) {
            // Changed directly, as setEntry would set the mark again.
            m_items[static_cast<std::size_t>(row)].modified = false;
            emit dataChanged(index(row), index(row));
        }
    }
}

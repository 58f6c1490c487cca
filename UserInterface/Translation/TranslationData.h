#pragma once

#include <QMap>
#include <QString>

namespace utils::translate {

// One message of a context: the text the program passes to the translation
// function, and its disambiguation (empty when there is none).
struct TranslationKey
{
    QString source;
    QString comment;

    bool operator<(const TranslationKey& other) const
    {
        return source != other.source ? source < other.source : comment < other.comment;
    }
    bool operator==(const TranslationKey& other) const { return source == other.source && comment == other.comment; }
};

struct TranslationEntry
{
    QString translation;
    // Finished: the translation may be shown; unfinished ones fall back to the source.
    bool ok = false;

    bool operator==(const TranslationEntry& other) const { return translation == other.translation && ok == other.ok; }
};

using TranslationMessages = QMap<TranslationKey, TranslationEntry>;

// One whole translation: context name to its messages.
using tsdata = QMap<QString, TranslationMessages>;

} // namespace utils::translate

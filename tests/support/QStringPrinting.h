#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable QString values in failure messages and parameterised test names.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (int i = 0; i < texts.size(); ++i) {
        *out << (i ? ",\n  " : "\n  ");
        PrintTo(texts[i], out);
    }
    *out << " }";
}

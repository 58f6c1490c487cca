/*
 * Works on file names as plain text without touching the disk: one function rewrites a name, one
 * classifies it, one compares its extension.
 */
#include "basics/FileNames.h"

#include <QFileInfo>

namespace aux {

QString safeFileName(const QString& name, const QString& replacement)
{
    // ".." goes first so that a run of dots cannot climb out of a folder.
    static const char* const unsafe[] = {"..", "/", "\\", "\"", "'", "`", "~", "|", ",", "?",
                                         "<",  ">", ":",  ";",  "*", "^", "$", "#", "@"};
    QString result = name;
    for (const char* text : unsafe)
        result.replace(QLatin1String(text), replacement);
    return result;
}

ListedNameProblem listedNameProblem(const QString& name)
{
    // The order decides the answer: an empty name would also pass the dot count, 0 == 0, and ".."
    // would also count as having a leading dot.
    if (name.isEmpty())
        return ListedNameProblem::Empty;
    if (name.count(QLatin1Char('.')) == name.size())
        return ListedNameProblem::OnlyDots;
    if (name.contains(QLatin1Char('/')) || name.contains(QChar::Null))
        return ListedNameProblem::RefusedCharacter;
    if (name.startsWith(QLatin1Char('.')))
        return ListedNameProblem::LeadingDot;
    return ListedNameProblem::None;
}

bool hasSuffix(const QString& path, const QString& suffix)
{
    // The suffix is given without its dot: "a.tar.GZ" matches "gz".
    return QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) == 0;
}

} // namespace aux

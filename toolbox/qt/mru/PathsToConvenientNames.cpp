/*
 * Keeps a list of paths with native separators and, at the same index, a display name for each.
 * Every change of the paths ends by rebuilding all names, since one entry coming or going can make
 * another's bare file name ambiguous or unique again. Entries are grouped by file name, and each
 * name is worked out against its own group.
 */
#include "toolbox/qt/mru/PathsToConvenientNames.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace toolbox::qt::mru {

namespace {

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The path's folder names from the top-level folder down to its own folder.
QStringList SplitPathToPieces(const QString& path)
{
    QStringList pieces;
    QString folder = QFileInfo(path).path();
    for (;;) {
        const QFileInfo info(folder);
        // The root has no name; a relative path ends at ".".
        if (info.fileName().isEmpty() || info.fileName() == QLatin1String("."))
            break;
        // Walking upwards meets the deepest folder first, so prepending gives top-down order:
        // "/home/work/f.txt" becomes "home", "work".
        pieces.prepend(info.fileName());
        folder = info.path();
    }
    return pieces;
}

// For "/home/work/x/f.txt" grouped with "/home/work/y/f.txt", "home" and "work" are blanked as
// shared, the two blanks collapse into one, and the result is ".../x/f.txt".
QString MakeUniqueDisplayName(const QString& path, const QStringList& group)
{
    const QString name = fileName(path);
    if (group.size() == 1)
        return name;

    QStringList pieces = SplitPathToPieces(path);
    QList<QStringList> others;
    for (const QString& other : group)
        if (other != path)
            others.append(SplitPathToPieces(other));

    // Folders are compared by depth from the top, so an equal name at another depth does not count
    // as shared.
    for (int i = 0; i < pieces.size(); ++i) {
        bool sharedByAll = true;
        for (const QStringList& other : others)
            sharedByAll = sharedByAll && i < other.size() && other[i] == pieces[i];
        if (sharedByAll)
            pieces[i].clear();
    }
    pieces.append(name);

    QStringList collapsed;
    for (const QString& piece : pieces)
        if (!piece.isEmpty() || collapsed.isEmpty() || !collapsed.last().isEmpty())
            collapsed.append(piece);
    const bool startsElided = collapsed.first().isEmpty();
    for (QString& piece : collapsed)
        if (piece.isEmpty())
            piece = QStringLiteral("...");

    QString joined = collapsed.join(QLatin1Char('/'));
    // A leading "/" marks a name that still begins at the top-level folder.
    if (!startsElided)
        joined.prepend(QLatin1Char('/'));
    // Eliding short folders can lengthen the text, as "..." takes three characters; the full path
    // is used then.
    return joined.size() < path.size() ? joined : path;
}

} // namespace

PathsToConvenientNames::PathsToConvenientNames(const QStringList& paths)
{
    for (const QString& path : paths)
        m_paths.append(QDir::toNativeSeparators(path));
    UpdateDisplayList();
}

void PathsToConvenientNames::addFile(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString nativePath = QDir::toNativeSeparators(path);
    RemoveIfExists(nativePath);
    m_paths.prepend(nativePath);
    UpdateDisplayList();
}

void PathsToConvenientNames::removeFile(const QString& path)
{
    if (path.isEmpty())
        return;
    RemoveIfExists(QDir::toNativeSeparators(path));
    UpdateDisplayList();
}

void PathsToConvenientNames::clampTo(int count)
{
    // A negative count is taken as 0, which empties the list and keeps removeLast from being
    // called on an empty one.
    while (m_paths.size() > qMax(count, 0))
        m_paths.removeLast();
    UpdateDisplayList();
}

void PathsToConvenientNames::RemoveIfExists(const QString& path)
{
    // Runs backwards so that a removal does not shift the entries still to be visited.
    for (int i = m_paths.size() - 1; i >= 0; --i)
        if (m_paths[i].compare(path, Qt::CaseInsensitive) == 0)
            m_paths.removeAt(i);
}

void PathsToConvenientNames::UpdateDisplayList()
{
    QHash<QString, QStringList> groups;
    for (const QString& path : m_paths)
        groups[fileName(path)].append(path);
    m_names.clear();
    for (const QString& path : m_paths)
        m_names.append(MakeUniqueDisplayName(path, groups.value(fileName(path))));
}

} // namespace toolbox::qt::mru

#pragma once

#include <QStringList>

namespace toolbox::qt::mru {

// Recently used files, most recent first, each with a short display name: the
// bare file name, or, where several entries share it, only the folders that
// tell them apart with "..." in place of the rest.
class PathsToConvenientNames
{
public:
    explicit PathsToConvenientNames(const QStringList& paths = {});

    const QStringList& paths() const { return m_paths; }
    const QStringList& names() const { return m_names; }

    // Puts the path first, dropping any entry equal to it ignoring case.
    void addFile(const QString& path);
    void removeFile(const QString& path);
    // Drops entries from the end until at most count remain.
    void clampTo(int count);

private:
    void UpdateDisplayList();
    void RemoveIfExists(const QString& path);

    QStringList m_paths;
    QStringList m_names;
};

} // namespace toolbox::qt::mru

#include "application/HotFolders/FileSettling.h"

#include <QFileInfo>

bool FileSettling::State::operator==(const State& other) const
{
    return exists == other.exists && size == other.size && modified == other.modified;
}

FileSettling::FileSettling(const QString& path, const QDateTime& now)
    : m_path(path)
    , m_state(currentState())
    , m_unchangedSince(now)
{
}

QDateTime FileSettling::settledAt(const QDateTime& now)
{
    const State state = currentState();
    if (!(state == m_state)) {
        m_state = state;
        m_unchangedSince = now;
    }
    return m_unchangedSince.addSecs(settlingSeconds);
}

FileSettling::State FileSettling::currentState() const
{
    const QFileInfo file(m_path);
    if (!file.exists())
        return {};
    return {true, file.size(), file.lastModified()};
}

#include "application/HotFolders/FileSettling.h"

#include "application/HotFolders/WholePdf.h"

FileSettling::FileSettling(const QString& path, const QDateTime& now)
    : m_path(path)
    , m_state(FileState::of(path))
    , m_unchangedSince(now)
{
}

FileSettling::Verdict FileSettling::look(const QDateTime& now, const MonitorTiming& timing)
{
    const FileState state = FileState::of(m_path);
    if (state != m_state) {
        m_state = state;
        m_unchangedSince = now;
    }
    if (m_unchangedSince.addMSecs(timing.settling.count()) > now)
        return Verdict::Waiting;
    if (!m_state.regular)
        return Verdict::Ready;
    if (m_checkedState != m_state) {
        m_checkedState = m_state;
        m_endsAsPdf = endsAsPdf(m_path);
    }
    if (m_endsAsPdf)
        return Verdict::Ready;
    return m_unchangedSince.addMSecs(timing.incompleteLimit.count()) <= now ? Verdict::Incomplete : Verdict::Waiting;
}

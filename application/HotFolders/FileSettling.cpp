#include "application/HotFolders/FileSettling.h"

#include "application/Basics/FileWriters.h"
#include "application/HotFolders/WholePdf.h"

namespace {

// Nothing there for a file that cannot be opened: it is no file to wait for.
FileState stateOf(const aux::OpenedFile& file)
{
    return file ? FileState::of(file.status) : FileState();
}

} // namespace

FileSettling::FileSettling(const QByteArray& path, const FileState& listed, const QDateTime& now)
    : m_path(path)
    , m_state(listed)
    , m_unchangedSince(now)
{
}

FileSettling::Verdict FileSettling::look(const QDateTime& now, const MonitorTiming& timing)
{
    m_ready.reset();
    aux::OpenedFile file = aux::openToRead(m_path);
    const FileState state = stateOf(file);
    // A writer that pauses with the file open may go on writing at any time.
    if (state != m_state || (file && aux::writersOf(file.descriptor.get()) == aux::Writers::Some)) {
        m_state = state;
        m_unchangedSince = now;
    }
    if (m_unchangedSince.addMSecs(timing.settling.count()) > now)
        return Verdict::Waiting;
    if (!file) {
        m_ready = std::move(file);
        return Verdict::Ready;
    }
    if (m_checkedState != m_state) {
        m_checkedState = m_state;
        m_endsAsPdf = endsAsPdf(file.descriptor.get());
    }
    if (m_endsAsPdf) {
        m_ready = std::move(file);
        return Verdict::Ready;
    }
    if (m_unchangedSince.addMSecs(timing.incompleteLimit.count()) > now)
        return Verdict::Waiting;
    m_ready = std::move(file);
    return Verdict::Incomplete;
}

aux::OpenedFile FileSettling::take()
{
    if (!m_ready)
        return aux::openToRead(m_path);
    aux::OpenedFile file = std::move(*m_ready);
    m_ready.reset();
    return file;
}

#include "application/HotFolders/FileSettling.h"

#include "application/HotFolders/WholePdf.h"
#include "basics/FileWriters.h"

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
    m_newWaitForTheEnd.reset();
    aux::OpenedFile file = aux::openToRead(m_path);
    const FileState state = stateOf(file);
    // A writer that pauses with the file open may go on writing at any time.
    if (state != m_state || (file && aux::writersOf(file.descriptor.get()) == aux::Writers::Some)) {
        m_state = state;
        m_unchangedSince = now;
    }
    // Read while the file may still change too, so that its job can tell what it waits for.
    const bool newState = file && m_checkedState != m_state;
    if (newState) {
        m_checkedState = m_state;
        m_lacksPdfHeader = lacksPdfHeader(file.descriptor.get());
        m_endsAsPdf = endsAsPdf(file.descriptor.get());
    }
    const bool waitsForTheEnd = newState && !m_lacksPdfHeader && !m_endsAsPdf;
    if (m_unchangedSince.addMSecs(timing.settling.count()) > now)
        return waiting(waitsForTheEnd);
    // The end of a PDF, even after no header, is the imposition's to judge.
    Verdict verdict = Verdict::Ready;
    if (file && !m_endsAsPdf && m_lacksPdfHeader) {
        verdict = Verdict::NoPdf;
    } else if (file && !m_endsAsPdf) {
        if (m_unchangedSince.addMSecs(timing.incompleteLimit.count()) > now)
            return waiting(waitsForTheEnd);
        verdict = Verdict::Incomplete;
    }
    m_ready = std::move(file);
    return verdict;
}

FileSettling::Verdict FileSettling::waiting(bool forTheEnd)
{
    if (forTheEnd)
        m_newWaitForTheEnd = QDateTime::fromMSecsSinceEpoch(m_state.modifiedNs / 1000000, Qt::UTC);
    return Verdict::Waiting;
}

aux::OpenedFile FileSettling::take()
{
    if (!m_ready)
        return aux::openToRead(m_path);
    aux::OpenedFile file = std::move(*m_ready);
    m_ready.reset();
    return file;
}

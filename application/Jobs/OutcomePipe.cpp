#include "application/Jobs/OutcomePipe.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// Far more than any outcome holds.
constexpr int mostBytes = 1 << 20;

} // namespace

OutcomePipe::OutcomePipe()
{
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return;
    m_read.reset(ends[0]);
    m_write.reset(ends[1]);
    ::fcntl(m_read.get(), F_SETFL, O_NONBLOCK);
}

void OutcomePipe::collect()
{
    char block[4096];
    ssize_t read = 0;
    while (m_read && (read = ::read(m_read.get(), block, sizeof block)) > 0) {
        // The rest is read all the same, so that the child is not held up.
        if (m_bytes.size() + read > mostBytes)
            m_tooLong = true;
        if (!m_tooLong)
            m_bytes.append(block, int(read));
    }
}

std::optional<RunOutcome> OutcomePipe::outcome() const
{
    return m_tooLong ? std::nullopt : decodedOutcome(m_bytes);
}

/*
 * Turns the kernel's inotify events for one folder into a queue of entry names that a caller can
 * wait on. The constructor sets the watch, and awaitArrival takes names off the queue, reading
 * more events whenever it is empty, until a name passes or time runs out. A name that is turned
 * down is gone for later calls, and forget uses this to drop everything queued.
 */
#include "tests/application/Folvane/FolderEvents.h"

#include "tests/application/Jobs/FolderContents.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace program_test {

FolderEvents::FolderEvents(const QString& folder)
    : m_watch(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
{
    if (m_watch &&
        ::inotify_add_watch(m_watch.get(), QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) < 0)
        m_watch.reset();
}

bool FolderEvents::awaitArrival(const std::function<bool(const QByteArray& name)>& passes,
                                std::chrono::milliseconds limit)
{
    QElapsedTimer waited;
    waited.start();
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
        while (!m_arrived.empty()) {
            const QByteArray name = m_arrived.front();
            m_arrived.pop_front();
            if (passes(name))
                return true;
        }
        // Events already queued are read even when no time is left.
        const qint64 left = std::max<qint64>(limit.count() - waited.elapsed(), 0);
        pollfd ready{m_watch.get(), POLLIN, 0};
        // A watch that could not be set ends the wait at once, and so does a failed poll.
        if (!m_watch || ::poll(&ready, 1, int(left)) <= 0)
            return false;
        const ssize_t length = ::read(m_watch.get(), buffer, sizeof(buffer));
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0)
                m_arrived.emplace_back(event->name);
            // Events vary in length: the name follows the fixed header and len counts its padding
            // too.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}

void FolderEvents::forget()
{
    awaitArrival([](const QByteArray&) { return false; }, std::chrono::milliseconds(0));
}

bool isJobFolder(const QByteArray& name)
{
    return name.startsWith('.') && name.endsWith(".part");
}

QStringList jobFoldersIn(const QString& folder)
{
    QStringList found;
    for (const QString& entry : folvane::test::everythingIn(folder)) {
        if (isJobFolder(QFile::encodeName(entry)))
            found.append(entry);
    }
    return found;
}

} // namespace program_test

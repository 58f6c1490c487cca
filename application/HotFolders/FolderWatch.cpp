#include "application/HotFolders/FolderWatch.h"

#include <QByteArray>
#include <QSocketNotifier>

#include <cerrno>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

constexpr uint32_t changes =
    IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;

} // namespace

FolderWatch::FolderWatch()
    : m_instance(std::make_shared<aux::FileDescriptor>(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)))
{
    if (!*m_instance)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_instance->get(), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &FolderWatch::readChanges);
}

FolderWatch::~FolderWatch() = default;

int FolderWatch::watch(const Instance& instance, int folder)
{
    if (!instance || !*instance)
        return -1;
    // The folder the descriptor holds, whatever its name leads to now.
    const QByteArray held = "/proc/self/fd/" + QByteArray::number(folder);
    return ::inotify_add_watch(instance->get(), held.constData(), changes | IN_ONLYDIR);
}

void FolderWatch::keep(int watch)
{
    if (watch == m_watch)
        return;
    if (m_watch >= 0)
        ::inotify_rm_watch(m_instance->get(), m_watch);
    m_watch = watch;
}

void FolderWatch::readChanges()
{
    alignas(inotify_event) char events[4096];
    bool any = false;
    for (;;) {
        const ssize_t length = ::read(m_instance->get(), events, sizeof events);
        if (length <= 0)
            break;
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            // The folder went, or was unmounted: the next listing watches
            // whatever is there then.
            if (event->wd == m_watch && (event->mask & IN_IGNORED) != 0)
                m_watch = -1;
            any = true;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    if (any)
        emit changed();
}

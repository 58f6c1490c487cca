#include "application/HotFolders/FolderWatch.h"

#include "basics/FileDescriptor.h"
#include "toolbox/logger/log.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QSocketNotifier>

#include <cerrno>
#include <mutex>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// IN_MODIFY too: a file cut or rewritten in place by a writer that keeps it
// open, or by truncate(2), is never closed after writing.
constexpr uint32_t changes = IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MODIFY | IN_MOVED_FROM | IN_MOVED_TO |
                             IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;

// The folder is no longer at the place it was watched at, or not watched.
constexpr uint32_t gone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

} // namespace

struct FolderWatch::Instance
{
    aux::FileDescriptor descriptor{::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)};
    // Why there is no instance: the user may have used up those the system allows.
    const int error = descriptor ? 0 : errno;
    std::mutex lock;
    // The watches removed: a listing may be handed the number of a watch that
    // another folder's watch removes meanwhile. The system never gives a
    // number removed again before it has given every other.
    QSet<int> removed;
};

// Reads the instance's changes on the interface thread and tells each the
// watches of its folder: two hot folders may watch one folder.
class FolderWatch::Reader
{
public:
    Reader()
        : m_instance(std::make_shared<Instance>())
    {
        if (!m_instance->descriptor)
            return;
        m_notifier = std::make_unique<QSocketNotifier>(m_instance->descriptor.get(), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readChanges(); });
    }

    const InstancePtr& instance() const { return m_instance; }

    // False when the watch was removed since it was made. True, with `missed`
    // set, when the folder changed before anyone was told of its changes.
    bool subscribe(int watch, FolderWatch* folder, bool& missed)
    {
        {
            const std::lock_guard<std::mutex> hold(m_instance->lock);
            if (m_instance->removed.contains(watch))
                return false;
        }
        m_watchers[watch].append(folder);
        missed = m_unclaimed.remove(watch);
        return true;
    }

    // A watch that a listing made and nobody keeps.
    void release(int watch)
    {
        if (m_watchers.contains(watch))
            return;
        m_unclaimed.remove(watch);
        remove(watch);
    }

    void unsubscribe(int watch, FolderWatch* folder)
    {
        const auto watchers = m_watchers.find(watch);
        if (watchers == m_watchers.end())
            return;
        watchers->removeAll(folder);
        if (!watchers->isEmpty())
            return;
        m_watchers.erase(watchers);
        remove(watch);
    }

private:
    void remove(int watch)
    {
        const std::lock_guard<std::mutex> hold(m_instance->lock);
        if (!m_instance->removed.contains(watch)) {
            m_instance->removed.insert(watch);
            ::inotify_rm_watch(m_instance->descriptor.get(), watch);
        }
    }

    void readChanges()
    {
        QSet<int> changed;
        QSet<int> lost;
        // The queue was full: the changes after it are lost, of any folder.
        bool overflowed = false;
        alignas(inotify_event) char events[4096];
        for (;;) {
            const ssize_t length = ::read(m_instance->descriptor.get(), events, sizeof events);
            if (length <= 0)
                break;
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if ((event->mask & IN_Q_OVERFLOW) != 0)
                    overflowed = true;
                else if ((event->mask & gone) != 0)
                    lost.insert(event->wd);
                else
                    changed.insert(event->wd);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        // Whoever is told may keep or let go of a watch meanwhile.
        std::vector<FolderWatch*> toLose;
        for (const int watch : qAsConst(lost)) {
            m_unclaimed.remove(watch);
            const QList<FolderWatch*> watchers = m_watchers.take(watch);
            toLose.insert(toLose.end(), watchers.begin(), watchers.end());
            // The watch of a folder moved away would tell of that folder.
            remove(watch);
        }
        if (overflowed)
            changed += everyWatch();
        // Said once for a flood, which fills the queue again as soon as it is read.
        if (overflowed && !m_overflowing) {
            toolbox::logger::warn() << "Hot folders: more changes of the watched folders came at once than the "
                                       "system keeps; every watched folder is listed again";
        }
        m_overflowing = overflowed;
        std::vector<FolderWatch*> toTell;
        for (const int watch : qAsConst(changed)) {
            const QList<FolderWatch*> watchers = m_watchers.value(watch);
            // Made by a listing that has not been taken yet.
            if (watchers.isEmpty() && !lost.contains(watch))
                m_unclaimed.insert(watch);
            toTell.insert(toTell.end(), watchers.begin(), watchers.end());
        }
        for (FolderWatch* folder : toLose)
            folder->lose();
        for (FolderWatch* folder : toTell) {
            if (m_watchers.value(folder->m_watch).contains(folder))
                emit folder->changed();
        }
    }

    // The watches kept by a folder, and those heard of that no folder has
    // taken yet.
    QSet<int> everyWatch() const
    {
        QSet<int> watches = m_unclaimed;
        for (auto watch = m_watchers.cbegin(); watch != m_watchers.cend(); ++watch)
            watches.insert(watch.key());
        return watches;
    }

    InstancePtr m_instance;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QHash<int, QList<FolderWatch*>> m_watchers;
    QSet<int> m_unclaimed;
    // The last read found the queue overflowed.
    bool m_overflowing = false;
};

FolderWatch::FolderWatch()
{
    // The reader of the watches that exist now: made with the first of them,
    // on the interface thread, and gone with the last.
    static std::weak_ptr<Reader> current;
    m_reader = current.lock();
    if (!m_reader) {
        m_reader = std::make_shared<Reader>();
        current = m_reader;
    }
}

FolderWatch::InstancePtr FolderWatch::instance() const
{
    return m_reader->instance();
}

FolderWatch::~FolderWatch()
{
    if (m_watch >= 0)
        m_reader->unsubscribe(m_watch, this);
}

int FolderWatch::descriptorOf(const InstancePtr& instance)
{
    return instance->descriptor.get();
}

int FolderWatch::errorOf(const InstancePtr& instance)
{
    return instance->error;
}

FolderWatch::Added FolderWatch::watch(int instance, int folder)
{
    if (instance < 0)
        return {-1, EBADF};
    // The folder the descriptor holds, whatever its name leads to now.
    const QByteArray held = "/proc/self/fd/" + QByteArray::number(folder);
    const int watch = ::inotify_add_watch(instance, held.constData(), changes | IN_ONLYDIR);
    if (watch < 0)
        return {-1, errno};
    return {watch, 0};
}

void FolderWatch::keep(int watch)
{
    if (watch == m_watch)
        return;
    if (m_watch >= 0)
        m_reader->unsubscribe(m_watch, this);
    bool missed = false;
    m_watch = watch >= 0 && m_reader->subscribe(watch, this, missed) ? watch : -1;
    // A watch that went before it was kept: the folder may be elsewhere now.
    if (missed || (watch >= 0 && m_watch < 0))
        emit changed();
}

void FolderWatch::release(int watch)
{
    if (watch >= 0 && watch != m_watch)
        m_reader->release(watch);
}

void FolderWatch::lose()
{
    m_watch = -1;
    emit changed();
}

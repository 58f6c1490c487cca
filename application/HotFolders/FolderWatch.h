#pragma once

#include <QObject>

#include <memory>

// Tells when a watched folder changes. Every folder is watched through one
// inotify instance of the program, however many are watched: the system
// allows each user only a few instances. A folder is watched through a
// descriptor of it, by the steps helper as it lists the folder, since even
// watching a folder by its name asks its file system, which may not answer;
// the changes are read on the interface thread, which asks the file system
// nothing.
class FolderWatch : public QObject
{
    Q_OBJECT

public:
    // The instance, shared by the watches of every folder.
    struct Instance;
    using InstancePtr = std::shared_ptr<Instance>;

    // A watch as a listing's thread made it: its number, or -1 and the
    // error (errno) why the folder cannot be watched.
    struct Added
    {
        int watch = -1;
        int error = 0;
    };

    FolderWatch();
    ~FolderWatch() override;

    // What a listing watches through, handed to the helper; it may outlive
    // the watch.
    InstancePtr instance() const;
    // The instance's descriptor, -1 when there is none, and why (errno).
    static int descriptorOf(const InstancePtr& instance);
    static int errorOf(const InstancePtr& instance);
    // In the helper: watches the open folder through the instance open at
    // the descriptor.
    static Added watch(int instance, int folder);

    // The folder watched now, by its watch; the one watched before, if
    // another, is let go. A change to the folder since the watch was made
    // is reported at once.
    void keep(int watch);
    // A watch made by a listing that is not taken: let go, unless a watch
    // of another hot folder on the same folder keeps it.
    void release(int watch);
    // Whether a folder is watched and its changes reach this watch.
    bool watching() const { return m_watch >= 0; }

signals:
    // Something in the folder, or the folder itself, changed; or it went,
    // and is watched no longer; or the system lost changes of every folder.
    void changed();

private:
    class Reader;
    friend class Reader;

    // The folder went from its place, or is watched no longer.
    void lose();

    std::shared_ptr<Reader> m_reader;
    int m_watch = -1;
};

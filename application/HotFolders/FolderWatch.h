#pragma once

#include "application/Basics/FileDescriptor.h"

#include <QObject>

#include <memory>

class QSocketNotifier;

// Tells when a watched folder changes. The folder is watched through a
// descriptor of it, on the thread that lists it, since even watching a
// folder by its name asks its file system, which may not answer; the changes
// are read on the interface thread, which asks the file system nothing.
class FolderWatch : public QObject
{
    Q_OBJECT

public:
    FolderWatch();
    ~FolderWatch() override;

    // What a listing's thread watches through; it may outlive the watch.
    using Instance = std::shared_ptr<const aux::FileDescriptor>;
    Instance instance() const { return m_instance; }
    // On any thread: watches the open folder through the instance; the
    // watch's number, or -1 when it cannot be watched.
    static int watch(const Instance& instance, int folder);

    // The folder watched now, by a watch's number; the one watched before,
    // if another, is let go.
    void keep(int watch);

signals:
    // Something in the folder, or the folder itself, changed.
    void changed();

private:
    void readChanges();

    Instance m_instance;
    std::unique_ptr<QSocketNotifier> m_notifier;
    int m_watch = -1;
};

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <sys/types.h>

namespace folvane::test {

// A program a test leaves running beside it, such as a server or the client
// of a file system in user space, in a process group of its own with its
// output in a file. It goes with every process it started when the object
// goes, and is killed by the kernel when the thread that started it ends, so
// that a test that crashes or is killed by its time limit leaves none of it
// running: its own children go once it has.
class BackgroundProcess
{
public:
    // Starts `program` (a full path) at once; `environment` ("NAME=value")
    // adds to the test's own.
    BackgroundProcess(const QString& program, const QStringList& arguments, const QString& outputFile,
                      const QStringList& environment = {});
    ~BackgroundProcess();

    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    bool isRunning();
    // Whether the program itself listens for TCP connections on the port of
    // 127.0.0.1, not some other process that took the port first.
    bool listensOn(quint16 port) const;
    // What it wrote so far, to say why it did not start.
    QString output() const;
    // To the program, its process group and every process descended from it,
    // also those that made a session of their own.
    void signal(int number);
    // Kills all of them and waits for the program.
    void end();

private:
    pid_t m_pid = -1;
    const QString m_outputFile;
};

} // namespace folvane::test

#pragma once

#include "application/Steps/Step.h"
#include "application/Steps/StepWire.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <sys/types.h>

// The option that makes the program its own steps helper.
inline const QString stepsHelperOption = QStringLiteral("file-steps");

// The program's steps helper: a process of the program's own that runs every
// step of an unattended job that may wait on a file system, a listing of a
// watched folder and a look at a source among them. A share that stops
// answering holds a thread that asks it even past SIGKILL, and the process
// of that thread with it: here that is the helper, which the program leaves
// behind when it ends, never the program. The helper ends the steps under
// way once the program has gone, and ends itself once they have.
class StepConnection : public std::enable_shared_from_this<StepConnection>
{
public:
    // The helper that takes the program's steps now: started when none runs,
    // or when the last one ended. Throws std::runtime_error, saying why, when
    // none can be started.
    static std::shared_ptr<StepConnection> current();
    // A connection to the helper that serves the other end of the socket,
    // which it takes: the process started as the helper, or none where the
    // caller serves the socket itself. Throws std::runtime_error when no
    // thread can be had to read it.
    static std::shared_ptr<StepConnection> attach(int socket, pid_t helper = -1);

    ~StepConnection();

    StepConnection(const StepConnection&) = delete;
    StepConnection& operator=(const StepConnection&) = delete;

    // False once the helper has gone.
    bool send(const StepMessage& message);
    // Asks the helper whether it runs at all: it answers the step at once
    // as it reads it (Nudge), unless it is stopped or dying.
    StepPtr probe();
    // The helper does not answer: it is ended, its steps end with it, and the
    // next steps go to another helper.
    void giveUp();
    // Calls `call` on the thread that reads the helper once the helper has
    // gone and its steps have ended, at once when it has already.
    void whenGone(std::function<void()> call);

private:
    // Steps are handed by their kinds' types (HandedStep.h).
    friend struct StepHanding;

    StepConnection(pid_t helper, int socket);

    static std::shared_ptr<StepConnection> start();
    // Hands the helper a step of that kind with its request, and the
    // descriptor (-1 for none), which stays open here.
    StepPtr hand(const QByteArray& kind, const QByteArray& request, Step::Handlers handlers, int descriptor);
    // Reads the helper's messages until it ends, on a thread of its own.
    void read();
    // No step goes to the helper from now, and each it has ends so.
    void endSteps(Step::End end);

    const pid_t m_helper;
    const int m_socket;
    StepWire m_wire;
    std::mutex m_lock;
    bool m_ended = false;
    quint64 m_lastStep = 0;
    std::map<quint64, std::weak_ptr<Step>> m_steps;
    // The helper's process has gone.
    bool m_gone = false;
    std::vector<std::function<void()>> m_whenGone;
};

/*
 * Serves the helper's end of the socket: the calling thread reads the messages, and each handed
 * step is looked up by its kind and given to StepThreads to run. A RunningStep joins the two
 * sides: the reading thread puts stops and child answers into it, and the step's own thread waits
 * for them and sends its messages through the Server. When the socket ends, the steps are asked to
 * stop, and serving returns once the last has left the map. The table of kinds has no lock, so it
 * must be filled before serveSteps is called.
 */
#include "application/Steps/StepServer.h"

#include "application/Steps/Nudge.h"
#include "application/Steps/StepThreads.h"
#include "application/Steps/StepWire.h"
#include "basics/FileDescriptor.h"
#include "toolbox/logger/log.h"

#include <condition_variable>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

namespace {

std::map<QByteArray, StepRun>& stepKinds()
{
    // Built on first use, so kinds can be registered from static initialisers of other files.
    static std::map<QByteArray, StepRun> kinds;
    return kinds;
}

class Server;

class RunningStep : public StepContext
{
public:
    RunningStep(Server& server, quint64 id, QByteArray request, aux::FileDescriptor descriptor)
        : m_server(server)
        , m_id(id)
        , m_request(std::move(request))
        , m_descriptor(std::move(descriptor))
    {
    }

    const QByteArray& request() const override { return m_request; }
    int descriptor() const override { return m_descriptor.get(); }
    const std::atomic_bool& stopRequested() const override { return m_stop; }
    void report(const QByteArray& report) override;
    bool childMayStart() override;
    void childWaitsOnFiles(bool waiting) override;
    void childEnded() override;

    void stop()
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        // Set under the lock although it is atomic: otherwise childMayStart could find it false,
        // miss the notify and then sleep on.
        m_stop = true;
        m_answered.notify_all();
    }

    void answerChild(bool mayStart)
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_childAnswer = mayStart;
        m_answered.notify_all();
    }

private:
    Server& m_server;
    const quint64 m_id;
    const QByteArray m_request;
    const aux::FileDescriptor m_descriptor;
    std::atomic_bool m_stop{false};
    std::mutex m_lock;
    std::condition_variable m_answered;
    std::optional<bool> m_childAnswer;
    // On the step's own thread only.
    bool m_childWaiting = false;
};

class Server
{
public:
    explicit Server(int socket)
        : m_wire(socket)
    {
    }

    int serve()
    {
        while (std::optional<StepMessage> message = m_wire.read())
            take(*message);
        // The program has gone: its steps end, and what they hold goes with them.
        std::unique_lock<std::mutex> hold(m_lock);
        for (auto& [id, step] : m_steps)
            step->stop();
        // Waits without limit, as the steps' threads still use this Server, which goes when
        // serveSteps returns.
        m_stepEnded.wait(hold, [this] { return m_steps.empty(); });
        return 0;
    }

    // Takes no m_lock, and must not: childMayStart calls it with the step's mutex held, while
    // serve takes a step's mutex with m_lock held.
    void send(StepMessage::Type type, quint64 step, quint8 kind = 0, const QByteArray& payload = {})
    {
        m_wire.write({type, step, kind, payload});
    }

private:
    void take(const StepMessage& message)
    {
        switch (message.type) {
        case StepMessage::Hand:
            return hand(message);
        case StepMessage::Stop:
            if (const std::shared_ptr<RunningStep> step = find(message.step))
                step->stop();
            return;
        case StepMessage::ChildMayStart:
        case StepMessage::ChildMayNot:
            if (const std::shared_ptr<RunningStep> step = find(message.step))
                step->answerChild(message.type == StepMessage::ChildMayStart);
            return;
        default:
            return;
        }
    }

    std::shared_ptr<RunningStep> find(quint64 id)
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        const auto found = m_steps.find(id);
        return found == m_steps.end() ? nullptr : found->second;
    }

    void hand(const StepMessage& message)
    {
        // Closed here unless a step takes it.
        aux::FileDescriptor descriptor(message.descriptor);
        StepHanded handed = fromStepBytes<StepHanded>(message.payload).value_or(StepHanded());
        // Answered on the reading thread, so it shows that the helper runs even when steps are
        // stuck on their files.
        if (handed.kind == stepKindName<Nudge>()) {
            StepThreads::shared().nudge();
            return send(StepMessage::Ended, message.step, 0, stepBytes(Nudge::Result()));
        }
        const auto found = stepKinds().find(handed.kind);
        if (found == stepKinds().end()) {
            toolbox::logger::error() << "The steps helper knows no step of the kind " << handed.kind.constData();
            // Ended goes out for an unknown kind too; without it the program's step would stay
            // Running.
            return send(StepMessage::Ended, message.step, StepMessage::noResult);
        }
        auto step =
            std::make_shared<RunningStep>(*this, message.step, std::move(handed.request), std::move(descriptor));
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            // In the map before it runs: a step that ended first would erase nothing, and its late
            // entry would keep serve waiting for ever.
            m_steps.emplace(message.step, step);
        }
        try {
            StepThreads::shared().run([this, step, run = found->second, id = message.step] {
                std::optional<QByteArray> result;
                try {
                    result = run(*step);
                } catch (const std::exception& failure) {
                    toolbox::logger::error() << "A step of the steps helper failed: " << failure.what();
                }
                end(id, result);
            });
        } catch (const std::system_error& failure) {
            toolbox::logger::error() << "The steps helper has no thread for a step: " << failure.what();
            end(message.step, std::nullopt);
        }
    }

    void end(quint64 id, std::optional<QByteArray> result)
    {
        // The wire would not take it, and the program would wait for the step for ever.
        if (result && quint32(result->size()) > StepWire::largestPayload) {
            toolbox::logger::error() << "A step of the steps helper has a result of " << result->size()
                                     << " bytes, more than the program takes";
            result.reset();
        }
        // Sent before the erase, since serve may return and destroy the wire once the map is
        // empty.
        send(StepMessage::Ended, id, result ? 0 : StepMessage::noResult, result.value_or(QByteArray()));
        const std::lock_guard<std::mutex> hold(m_lock);
        m_steps.erase(id);
        // Told with m_lock held, so serve cannot wake, return and destroy the condition variable
        // during the call.
        m_stepEnded.notify_all();
    }

    StepWire m_wire;
    std::mutex m_lock;
    std::condition_variable m_stepEnded;
    std::map<quint64, std::shared_ptr<RunningStep>> m_steps;
};

void RunningStep::report(const QByteArray& report)
{
    m_server.send(StepMessage::Report, m_id, 0, report);
}

bool RunningStep::childMayStart()
{
    std::unique_lock<std::mutex> hold(m_lock);
    if (m_stop)
        return false;
    // Drops the answer to an earlier child. The lock is held from here until the wait, so an
    // answer that comes at once is kept for it.
    m_childAnswer.reset();
    m_server.send(StepMessage::ChildStarts, m_id);
    m_answered.wait(hold, [this] { return m_stop || m_childAnswer; });
    // A stop outweighs a yes that has come in too, and is tested first because m_childAnswer may
    // be empty then.
    return !m_stop && *m_childAnswer;
}

void RunningStep::childWaitsOnFiles(bool waiting)
{
    // Told only as it changes: the child is looked at twice a second.
    if (waiting == m_childWaiting)
        return;
    // Calls with false, true, true, false send two messages, 1 and then 0.
    m_childWaiting = waiting;
    m_server.send(StepMessage::ChildWaits, m_id, waiting ? 1 : 0);
}

void RunningStep::childEnded()
{
    // Reset without a message: the program's childEnded clears its own flag, so both sides start
    // the next child from false.
    m_childWaiting = false;
    m_server.send(StepMessage::ChildEnded, m_id);
}

} // namespace

void registerStepKind(const QByteArray& kind, StepRun run)
{
    // A kind registered again replaces its earlier run.
    stepKinds()[kind] = std::move(run);
}

int serveSteps(int socket)
{
    Server server(socket);
    return server.serve();
}

#pragma once

#include "pipe/messages.pb.h"

#include <QMutex>
#include <QSharedPointer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

namespace fvpipe {
class IServerConnection;
}

namespace acrobat {

// What an exchange does with an error the plug-in reports, after reporting it as a warning.
enum class ThrowPolicy { Throw = 0, ReturnError = 1 };

using error_ptr = std::shared_ptr<fvpipe::ResponseError>;

// The application's end of the pipe to the plug-in. Exchanges run on their
// callers' threads, one on the wire at a time; the transport's own thread pings
// the plug-in and raises the fatal event once the link has broken. A reply that
// falls silent for longer than the connection's limit breaks the link, and so
// does a request the plug-in takes nothing of for as long, as the ping cannot
// run while a request holds it; a ping waits for its reply as long as a request
// does, so a busy editor is waited for and only one that has gone away or hangs
// for good breaks the link. A broken link stays broken.
//
// Work that is given up (a canceled long operation, a dropped preview) and
// the program's end still send their requests to a plug-in that answers, and
// wait a moment for its replies; what a plug-in that has owed a reply for
// longer is asked is given up, sent or not: the exchange throws
// toolbox::qt::ui::OperationCanceled, the link stays whole, and a reply still
// owed is read and dropped when it comes, also while the next request is on
// its way, so that a request and an owed reply never wait for each other.
// Tests shorten the silence limit and the patience after a stop through
// FOLVANE_LINK_SILENCE_LIMIT_MS and FOLVANE_LINK_STOP_PATIENCE_MS.
class Transport : public QThread
{
    Q_OBJECT

public:
    // What the ping loop does between two turns; a ping goes every 51 turns.
    using TurnPause = std::function<void()>;
    // 100 ms.
    static void pauseOneTurn();

    // Connects at once, with fvpipe::kReplySilenceLimit unless the environment
    // sets another; the connection's std::runtime_error leaves when it cannot.
    explicit Transport(const std::string& pipeName, TurnPause pause = pauseOneTurn);
    explicit Transport(std::unique_ptr<fvpipe::IServerConnection> connection, TurnPause pause = pauseOneTurn);
    // Stops the loop and sends the close string, unless the link is broken; in
    // every case waits for the loop to end.
    ~Transport() override;

    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    // One request, one reply: the reply, or the error the plug-in reported.
    // Throws std::runtime_error before sending on a broken link, and the fatal
    // toolbox::error::exception, breaking the link, when the exchange fails.
    template <typename OutputMessageType, typename InputMessageType>
    std::tuple<std::shared_ptr<OutputMessageType>, error_ptr> communicate(const InputMessageType& request,
                                                                          ThrowPolicy policy) const
    {
        auto output = std::make_shared<OutputMessageType>();
        error_ptr error = exchange(request, *output, policy, __PRETTY_FUNCTION__);
        if (error)
            output.reset();
        return {output, error};
    }

    // An exchange whose reported error is thrown: the reply.
    template <typename OutputMessageType, typename InputMessageType>
    std::shared_ptr<OutputMessageType> call(const InputMessageType& request) const
    {
        return std::get<0>(communicate<OutputMessageType>(request, ThrowPolicy::Throw));
    }

    // Asks the loop to end and waits for it at most `timeout` ms; true once it has ended.
    bool stop(unsigned long timeout);
    // True when the plug-in answered the ping without error, or the ping was
    // given up as the transport stops.
    bool ping();
    // Reports the fatal event when the link has broken; true then.
    bool handleFatalCommunicationError();
    bool isBroken() const { return m_broken; }

protected:
    void run() override;

private:
    // Fills `output`, or returns the plug-in's error; `signature` names the
    // exchange in the warning.
    error_ptr exchange(const google::protobuf::Message& request, google::protobuf::Message& output, ThrowPolicy policy,
                       const char* signature) const;
    // `what` names the message in the log when it is given up.
    std::string sendAndWait(const std::string& message, const std::string& what) const;
    void sendCloseString();
    void requestStop();
    bool stopRequested() const;
    // Asked between slices of a wait: false once the caller's work is given
    // up or the transport stops, and the plug-in has owed a reply for long.
    bool keepWaiting() const;

    std::atomic<bool> m_stopRequested{false};
    const std::chrono::milliseconds m_patienceAfterStop;
    mutable std::atomic<bool> m_broken{false};
    // Whether the plug-in's silence since the last reply is in the log.
    mutable std::atomic<bool> m_silenceLogged{false};
    mutable QMutex m_mutex;
    std::unique_ptr<fvpipe::IServerConnection> m_connection;
    TurnPause m_pause;
};

using TransportPtr = QSharedPointer<Transport>;

} // namespace acrobat

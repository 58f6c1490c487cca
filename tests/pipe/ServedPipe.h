#pragma once

#include "pipe/LocalSocketServer.h"
#include "pipe/Process.h"
#include "pipe/ServerCallbackBase.h"

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fvpipe::test {

// "fv_" and ten random lower-case letters, as the plug-in draws them.
std::string uniquePipeName();

// Records every message it is handed and answers through `reply`: by default
// with the message itself.
class RecordingCallback : public ServerCallbackBase
{
public:
    using Reply = std::function<std::tuple<std::string, std::exception_ptr>(const std::string&)>;
    explicit RecordingCallback(Reply reply = {});

    std::tuple<std::string, std::exception_ptr> onMessage(const std::string& message) override;
    std::vector<std::string> messages() const;

private:
    Reply m_reply;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_messages;
};

// A serving run for a client of this very process: listening when
// constructed, serving on a thread of its own.
class ServedPipe
{
public:
    explicit ServedPipe(ServerCallbackBase& callback, const std::string& name = uniquePipeName());
    // Ends a run that is still waiting for its connection.
    ~ServedPipe();

    const std::string& name() const { return m_name; }
    const std::string& socketPath() const { return m_socketPath; }

    // Waits for the run to end; what it raised.
    std::exception_ptr finish();

private:
    std::string m_name;
    std::string m_socketPath;
    ProcessHandle m_running;
    LocalSocketServerImpl m_server;
    std::exception_ptr m_outcome;
    std::thread m_thread;
};

// What a serving run raised, as "client_exited", "network_error: <text>",
// "server_linking_failed: <text>", "runtime_error: <text>" or "none".
std::string outcomeOf(const std::exception_ptr& outcome);

} // namespace fvpipe::test

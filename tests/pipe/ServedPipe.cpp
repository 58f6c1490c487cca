/*
 * Runs a pipe server on a background thread of the test process. The callback records messages
 * there while the test reads copies under the same mutex. The run's exception is stored until the
 * thread is joined, then handed over for outcomeOf to put into words.
 */
#include "tests/pipe/ServedPipe.h"

#include "pipe/ControlStrings.h"
#include "pipe/Errors.h"
#include "pipe/LocalSocketClient.h"
#include "pipe/SocketPath.h"

#include <random>

namespace fvpipe::test {

std::string uniquePipeName()
{
    std::random_device device;
    std::uniform_int_distribution<int> letter('a', 'z');
    std::string name = "fv_";
    for (int i = 0; i < 10; ++i)
        name += static_cast<char>(letter(device));
    return name;
}

RecordingCallback::RecordingCallback(Reply reply)
    : m_reply(std::move(reply))
{
}

std::tuple<std::string, std::exception_ptr> RecordingCallback::onMessage(const std::string& message)
{
    {
        // The lock ends before the reply runs, so a reply may itself call messages().
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.push_back(message);
    }
    if (m_reply)
        return m_reply(message);
    return {message, nullptr};
}

std::vector<std::string> RecordingCallback::messages() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
}

ServedPipe::ServedPipe(ServerCallbackBase& callback, const std::string& name)
    : m_name(name)
    , m_socketPath(fvpipe::socketPath(m_name))
    , m_server(m_name, &callback)
{
    // Listening starts before the thread does, so a client can connect as soon as the constructor
    // returns.
    m_server.listen();
    m_thread = std::thread([this] {
        try {
            m_server.connect(&m_running);
        } catch (...) {
            // An exception leaving the thread function would terminate the process.
            m_outcome = std::current_exception();
        }
    });
}

ServedPipe::~ServedPipe()
{
    // After finish() the thread is already joined, and nothing is left to end.
    if (!m_thread.joinable())
        return;
    // Only a run still waiting takes this connection; one already serving ends
    // when the test's client goes, and leaves this one unread in the backlog.
    try {
        LocalSocketClientImpl closer(m_name);
        closer.connect_server();
        closer.send_MessageToServer(kCloseConnection);
    } catch (const std::exception&) {
    }
    m_thread.join();
}

std::exception_ptr ServedPipe::finish()
{
    // The join orders the thread's write of m_outcome before this read; a second call would throw,
    // as nothing is left to join.
    m_thread.join();
    return m_outcome;
}

std::string outcomeOf(const std::exception_ptr& outcome)
{
    if (!outcome)
        return "none";
    // Specific types come before std::runtime_error, which would otherwise catch those derived
    // from it. Other types pass through to the caller.
    try {
        std::rethrow_exception(outcome);
    } catch (const client_exited&) {
        return "client_exited";
    } catch (const network_error& e) {
        return std::string("network_error: ") + e.what();
    } catch (const server_linking_failed& e) {
        return std::string("server_linking_failed: ") + e.what();
    } catch (const std::runtime_error& e) {
        return std::string("runtime_error: ") + e.what();
    }
}

} // namespace fvpipe::test

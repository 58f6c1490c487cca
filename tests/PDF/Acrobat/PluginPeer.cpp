/*
 * Plays the plug-in's end of the pipe for tests. A test thread queues answers by request type,
 * while the server thread calls onMessage, which records the request, takes the next queued answer
 * and sends it, closes after it or hangs up. Both threads share the scripts, the recorded requests
 * and the stall and end flags under one mutex, with one condition variable announcing changes. The
 * constructor starts the run and the destructor has to bring it to an end before joining the
 * thread.
 */
#include "tests/PDF/Acrobat/PluginPeer.h"

#include "pipe/ControlStrings.h"
#include "pipe/Envelope.h"
#include "pipe/LocalSocketClient.h"

#include "tests/pipe/ServedPipe.h"

#include <google/protobuf/descriptor.h>

#include <chrono>
#include <stdexcept>

namespace acrobat::test {

namespace {

// Thrown by the callback: leaves the server's run before anything is sent.
struct HangingUp : std::runtime_error
{
    HangingUp()
        : std::runtime_error("hung up")
    {
    }
};

std::string errorEnvelope(const std::string& text)
{
    fvpipe::Bottle reply;
    reply.mutable_response()->mutable_error()->set_message(text);
    return fvpipe::encodeBottle(reply);
}

} // namespace

Answer Answer::reply(const google::protobuf::Message& response)
{
    const std::optional<std::string> reply = fvpipe::encodeResponse(response);
    // A message type that has no place in the response envelope is a mistake in the test, so it
    // throws instead of sending something unreadable.
    if (!reply)
        throw std::logic_error("no reply member for " + response.GetTypeName());
    return {Kind::Send, *reply};
}

Answer Answer::error(const std::string& text)
{
    return {Kind::SendAndClose, errorEnvelope(text)};
}

Answer Answer::errorKeepingLink(const std::string& text)
{
    return {Kind::Send, errorEnvelope(text)};
}

Answer Answer::raw(std::string bytes)
{
    return {Kind::Send, std::move(bytes)};
}

Answer Answer::hangUp()
{
    return {Kind::HangUp, {}};
}

Answer ok()
{
    return Answer::reply(fvpipe::ResponseOK());
}

Answer handle(const std::string& handle)
{
    fvpipe::ResponseObjectHandle reply;
    reply.set_handle(handle);
    return Answer::reply(reply);
}

Answer number(std::uint32_t value)
{
    fvpipe::UnsignedInt32 reply;
    reply.set_value(value);
    return Answer::reply(reply);
}

Answer text(const std::string& value)
{
    fvpipe::String reply;
    reply.set_value(value);
    return Answer::reply(reply);
}

PluginPeer::PluginPeer()
    : m_pipeName(fvpipe::test::uniquePipeName())
    , m_server(
          std::make_unique<fvpipe::LocalSocketServerImpl>(m_pipeName, static_cast<fvpipe::ServerCallbackBase*>(this)))
{
    // Listening starts before the thread does, so a client may connect as soon as the constructor
    // has returned.
    m_server->listen();
    m_thread = std::thread([this] {
        std::exception_ptr outcome;
        try {
            m_server->connect(&m_running);
        } catch (...) {
            outcome = std::current_exception();
        }
        // Closes the connection at once, also after a hang-up.
        m_server.reset();
        // The end is published after the server is gone, so a test that sees it can rely on the
        // connection being closed.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_outcome = outcome;
        m_ended = true;
        m_changed.notify_all();
    });
}

PluginPeer::~PluginPeer()
{
    // A stalled onMessage would never return, and the join below would wait forever.
    resume();
    if (!hasEnded()) {
        try {
            // Connects as a client and sends the closing message, which releases a server thread
            // still waiting for its connection. The run may end between the check and this
            // attempt, so a failure to connect is ignored.
            fvpipe::LocalSocketClientImpl closer(m_pipeName);
            closer.connect_server();
            closer.send_MessageToServer(fvpipe::kCloseConnection);
        } catch (const std::exception&) {
        }
    }
    m_thread.join();
}

void PluginPeer::script(const std::string& requestType, Answer answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts[requestType].push_back(std::move(answer));
}

std::vector<fvpipe::Bottle_Request> PluginPeer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<std::string> PluginPeer::requestNames() const
{
    std::vector<std::string> names;
    for (const fvpipe::Bottle_Request& request : requests()) {
        const google::protobuf::Message* content = setMember(request);
        // The name is taken without its package, whereas scripts are filed under the full name.
        names.push_back(content ? content->GetDescriptor()->name() : "(none)");
    }
    return names;
}

std::string PluginPeer::waitForEnd()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate makes an end that came before the call count at once; the wait gives up after
    // 10 s.
    if (!m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_ended; }))
        return "running";
    return fvpipe::test::outcomeOf(m_outcome);
}

bool PluginPeer::waitForRequests(std::size_t count) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Counts from the peer's start, so requests taken before the call are included.
    return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_requests.size() >= count; });
}

void PluginPeer::stall()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stalled = true;
}

void PluginPeer::resume()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stalled = false;
    m_changed.notify_all();
}

bool PluginPeer::hasEnded() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ended;
}

const google::protobuf::Message* PluginPeer::setMember(const fvpipe::Bottle_Request& request)
{
    const google::protobuf::Reflection* reflection = request.GetReflection();
    const google::protobuf::OneofDescriptor* data = request.GetDescriptor()->FindOneofByName("data");
    // Yields null when no member of the oneof is set. The message returned otherwise lives inside
    // the request and must not outlive it.
    const google::protobuf::FieldDescriptor* set = reflection->GetOneofFieldDescriptor(request, data);
    return set ? &reflection->GetMessage(request, set) : nullptr;
}

std::tuple<std::string, std::exception_ptr> PluginPeer::onMessage(const std::string& message)
{
    // Whatever decodes, as the plug-in reads it.
    fvpipe::Bottle envelope;
    // The partial parse accepts a message that lacks required fields, and its result is ignored,
    // so undecodable bytes are still recorded and answered.
    envelope.ParsePartialFromString(message);
    const fvpipe::Bottle_Request& request = envelope.request();
    const google::protobuf::Message* content = setMember(request);
    Answer answer = ok();
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Recorded before the stall below, so waitForRequests can return while the answer is still
        // held back.
        m_requests.push_back(request);
        m_changed.notify_all();
        // A request with no member set is filed under the empty name. Looking up a type without a
        // script adds an empty queue, which leaves the OK answer in place.
        std::deque<Answer>& script = m_scripts[content ? content->GetTypeName() : std::string()];
        if (!script.empty()) {
            answer = std::move(script.front());
            script.pop_front();
        }
        // The wait releases the mutex, so the test can read requests and call resume meanwhile.
        // The answer is already chosen, so scripts added during the stall serve later requests.
        m_changed.wait(lock, [this] { return !m_stalled; });
    }
    switch (answer.kind) {
    case Answer::Kind::Send:
        break;
    case Answer::Kind::SendAndClose:
        // The exception goes back together with the bytes: the error reply is sent first and the
        // run ends after it.
        return {answer.bytes, std::make_exception_ptr(std::runtime_error("error reply sent"))};
    case Answer::Kind::HangUp:
        throw HangingUp();
    }
    return {answer.bytes, nullptr};
}

} // namespace acrobat::test

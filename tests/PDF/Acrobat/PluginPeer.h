#pragma once

#include "pipe/LocalSocketServer.h"
#include "pipe/Process.h"
#include "pipe/ServerCallbackBase.h"
#include "pipe/messages.pb.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace acrobat::test {

// What the peer does with one request.
struct Answer
{
    enum class Kind { Send, SendAndClose, HangUp };

    Kind kind = Kind::Send;
    std::string bytes;

    // The reply envelope with `response` in its member.
    static Answer reply(const google::protobuf::Message& response);
    // An error reply; the connection ends after it, as the plug-in ends it.
    static Answer error(const std::string& text);
    // An error reply from a peer that goes on serving.
    static Answer errorKeepingLink(const std::string& text);
    // Any bytes as the reply; "" makes the server send its stand-in for nothing.
    static Answer raw(std::string bytes);
    // The connection closes without an answer.
    static Answer hangUp();
};

Answer ok();
Answer handle(const std::string& handle);
Answer number(std::uint32_t value);
Answer text(const std::string& value);

// The plug-in's end for the tests: the real server half serving one connection
// of this process on a thread of its own. It records every request and answers
// each from the script of its kind, in order; an unscripted request is answered OK.
class PluginPeer : private fvpipe::ServerCallbackBase
{
public:
    PluginPeer();
    // Ends a run still waiting for its connection; a serving run ends when the
    // test's client has gone.
    ~PluginPeer();

    const std::string& pipeName() const { return m_pipeName; }

    template <typename Request>
    void script(Answer answer)
    {
        script(Request::descriptor()->full_name(), std::move(answer));
    }
    void script(const std::string& requestType, Answer answer);

    std::vector<fvpipe::Bottle_Request> requests() const;
    // The requests' message names without the package, such as "RequestPing".
    std::vector<std::string> requestNames() const;
    template <typename Request>
    std::vector<Request> requestsOf() const
    {
        std::vector<Request> found;
        for (const fvpipe::Bottle_Request& request : requests()) {
            if (const Request* typed = member<Request>(request))
                found.push_back(*typed);
        }
        return found;
    }
    template <typename Request>
    Request last() const
    {
        const std::vector<Request> found = requestsOf<Request>();
        return found.empty() ? Request() : found.back();
    }

    // Waits at most 10 s for the serving run to end; how it ended, as the pipe
    // tests write it ("client_exited", "runtime_error: ...", ...), or "running".
    std::string waitForEnd();
    bool hasEnded() const;
    // Waits at most 10 s until the peer has taken `count` requests in all.
    bool waitForRequests(std::size_t count) const;

    // From stall to resume the peer takes each request and answers it only
    // then, as an editor that is stopped or busy.
    void stall();
    void resume();

private:
    template <typename Request>
    static const Request* member(const fvpipe::Bottle_Request& request)
    {
        const auto* content = setMember(request);
        return content && content->GetDescriptor() == Request::descriptor() ? static_cast<const Request*>(content)
                                                                            : nullptr;
    }
    static const google::protobuf::Message* setMember(const fvpipe::Bottle_Request& request);

    std::tuple<std::string, std::exception_ptr> onMessage(const std::string& message) override;

    std::string m_pipeName;
    fvpipe::ProcessHandle m_running;
    std::unique_ptr<fvpipe::LocalSocketServerImpl> m_server;
    mutable std::mutex m_mutex;
    // The end of the run, a request taken, the peer resumed.
    mutable std::condition_variable m_changed;
    std::map<std::string, std::deque<Answer>> m_scripts;
    std::vector<fvpipe::Bottle_Request> m_requests;
    std::exception_ptr m_outcome;
    bool m_ended = false;
    bool m_stalled = false;
    std::thread m_thread;
};

} // namespace acrobat::test

#pragma once

#include <string>

namespace fvpipe {

class ProcessHandle;
class ServerCallbackBase;

// The plug-in's end of the pipe: one listening socket, one connection.
class LocalSocketServer
{
public:
    // Waits for the program behind `process` to connect and serves its
    // messages; returns only by raising (client_exited at the normal end).
    virtual void connect(ProcessHandle* process) = 0;
    // The pipe name.
    virtual std::string serverData() const = 0;

protected:
    ~LocalSocketServer() = default;
};

class LocalSocketServerImpl final : public LocalSocketServer
{
public:
    LocalSocketServerImpl(const std::string& pipeName, ServerCallbackBase* callback);
    // Closes the sockets and removes the socket file.
    ~LocalSocketServerImpl();

    LocalSocketServerImpl(const LocalSocketServerImpl&) = delete;
    LocalSocketServerImpl& operator=(const LocalSocketServerImpl&) = delete;

    // Sets up the listening socket, mode 0600 in the private socket folder,
    // replacing a stale file; connect does it when it has not been done.
    // Raises server_linking_failed.
    void listen();
    void connect(ProcessHandle* process) override;
    std::string serverData() const override { return m_pipeName; }

private:
    // Hands one received message to the callback and sends its reply; the
    // close string ends the connection instead.
    void processMessage(const std::string& message);
    // The first connection from a trusted peer.
    int acceptTrustedPeer();
    void closeConnection();

    int m_listeningSocket = -1;
    int m_connectionSocket = -1;
    bool m_bound = false;
    std::string m_pipeName;
    std::string m_socketPath;
    ServerCallbackBase* m_callback;
    ProcessHandle* m_process = nullptr;
};

} // namespace fvpipe

// Stands in for the application at the end of the plug-in's pipe. Launched as
// "<program> --pipe=<name>", it connects through the application's own
// connection and plays the script named by FOLVANE_PEER_SCRIPT, one step a line:
//   request <base64 message>   sends it and appends the reply, in base64, to
//                              the file named by FOLVANE_PEER_REPLIES; stops
//                              when the plug-in has closed the connection
//   give-up <base64 message>   sends it and gives up waiting for its reply at
//                              once, as canceled work does: the reply is owed
//   stop                       stops the editor, as a busy one keeps silent
//   crossing <base64 message>  as request, to the stopped editor, which goes
//                              on once the message has filled the socket: what
//                              the editor owes then comes while it is sent
//   close                      asks the plug-in to close the connection
//   exit                       leaves without a word
//   wait                       waits until the plug-in closes the connection
#include "pipe/ControlStrings.h"
#include "pipe/ServerConnection.h"

#include <QByteArray>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The descriptors of this process's sockets.
std::set<int> openSockets()
{
    std::set<int> sockets;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        struct stat status;
        if (::stat(entry.path().c_str(), &status) == 0 && S_ISSOCK(status.st_mode))
            sockets.insert(std::stoi(entry.path().filename().string()));
    }
    return sockets;
}

// The application's connection, and what the steps need to see of its socket.
class Peer
{
public:
    explicit Peer(const std::string& pipeName)
    {
        const std::set<int> before = openSockets();
        m_connection = fvpipe::ConnectToServer(pipeName);
        for (const int socket : openSockets()) {
            if (!before.count(socket))
                m_socket = socket;
        }
        ucred editor{};
        socklen_t length = sizeof editor;
        if (m_socket < 0 || ::getsockopt(m_socket, SOL_SOCKET, SO_PEERCRED, &editor, &length) != 0)
            throw std::runtime_error("no socket of the connection");
        m_editor = editor.pid;
    }

    fvpipe::IServerConnection& connection() { return *m_connection; }

    void stopEditor()
    {
        ::kill(m_editor, SIGSTOP);
        m_editorStopped = true;
    }
    // As a wait's `keepWaiting`: goes on with a stopped editor once the socket
    // takes no more, and waits.
    bool continueEditorOnceFull()
    {
        pollfd watched = {m_socket, POLLOUT, 0};
        if (m_editorStopped && ::poll(&watched, 1, 0) == 0) {
            ::kill(m_editor, SIGCONT);
            m_editorStopped = false;
        }
        return true;
    }

    // Until the plug-in closes the connection.
    void waitForTheEnd() const
    {
        pollfd watched = {m_socket, POLLIN, 0};
        ::poll(&watched, 1, -1);
    }

private:
    std::unique_ptr<fvpipe::IServerConnection> m_connection;
    int m_socket = -1;
    pid_t m_editor = 0;
    bool m_editorStopped = false;
};

} // namespace

int main(int argc, char** argv)
{
    const std::string prefix = "--pipe=";
    if (argc != 2 || std::string(argv[1]).rfind(prefix, 0) != 0) {
        std::cerr << "usage: " << argv[0] << " --pipe=<name>" << std::endl;
        return 2;
    }
    try {
        Peer peer(std::string(argv[1]).substr(prefix.size()));
        std::ifstream script(environment("FOLVANE_PEER_SCRIPT"));
        std::ofstream replies(environment("FOLVANE_PEER_REPLIES"), std::ios::app);
        std::string step;
        while (std::getline(script, step)) {
            const std::string kind = step.substr(0, step.find(' '));
            if (kind == "close") {
                peer.connection().SendMessage(fvpipe::kCloseConnection);
                return 0;
            }
            if (kind == "exit")
                return 0;
            if (kind == "wait") {
                peer.waitForTheEnd();
                return 0;
            }
            if (kind == "stop") {
                peer.stopEditor();
                continue;
            }
            const std::string request =
                QByteArray::fromBase64(QByteArray::fromStdString(step.substr(kind.size() + 1))).toStdString();
            if (kind == "give-up") {
                try {
                    peer.connection().SendMessage(request, [] { return false; });
                } catch (const fvpipe::wait_abandoned&) {
                    continue;
                }
                throw std::runtime_error("the reply came before it was given up");
            }
            const std::string reply =
                kind == "crossing"
                    ? peer.connection().SendMessage(request, [&] { return peer.continueEditorOnceFull(); })
                    : peer.connection().SendMessage(request);
            if (reply.empty())
                return 0;
            replies << QByteArray::fromStdString(reply).toBase64().toStdString() << std::endl;
        }
    } catch (const std::exception& e) {
        std::cerr << argv[0] << ": " << e.what() << std::endl;
        return 1;
    }
    return 0;
}

// Stands in for the application at the end of the plug-in's pipe. Launched as
// "<program> --pipe=<name>", it connects and plays the script named by
// FOLVANE_PEER_SCRIPT, one step a line:
//   request <base64 message>   sends it and appends the reply, in base64, to
//                              the file named by FOLVANE_PEER_REPLIES; stops
//                              when the plug-in has closed the connection
//   close                      asks the plug-in to close the connection
//   exit                       leaves without a word
//   wait                       waits until the plug-in closes the connection
#include "pipe/ControlStrings.h"
#include "pipe/LocalSocketClient.h"

#include <QByteArray>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

int main(int argc, char** argv)
{
    const std::string prefix = "--pipe=";
    if (argc != 2 || std::string(argv[1]).rfind(prefix, 0) != 0) {
        std::cerr << "usage: " << argv[0] << " --pipe=<name>" << std::endl;
        return 2;
    }
    try {
        fvpipe::LocalSocketClientImpl client(std::string(argv[1]).substr(prefix.size()));
        client.connect_server();
        std::ifstream script(environment("FOLVANE_PEER_SCRIPT"));
        std::ofstream replies(environment("FOLVANE_PEER_REPLIES"), std::ios::app);
        std::string step;
        while (std::getline(script, step)) {
            if (step == "close") {
                client.send_MessageToServer(fvpipe::kCloseConnection);
                return 0;
            }
            if (step == "exit")
                return 0;
            if (step == "wait") {
                client.receive_MessageFromServer();
                return 0;
            }
            const QByteArray request =
                QByteArray::fromBase64(QByteArray::fromStdString(step.substr(step.find(' ') + 1)));
            client.send_MessageToServer(request.toStdString());
            const std::string reply = client.receive_MessageFromServer();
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

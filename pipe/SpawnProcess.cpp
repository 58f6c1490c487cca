/*
 * Runs one serving session on the caller's thread: listen, launch, report the status, serve;
 * linking failures are reported and raised again, while a client that exits ends the session
 * normally.
 */
#include "pipe/SpawnProcess.h"

#include "pipe/Errors.h"
#include "pipe/LocalSocketServer.h"
#include "pipe/Process.h"

namespace fvpipe {

void SpawnProcess(const std::string& applicationPath, const std::string& pipeName, ServerCallbackBase* callback)
{
    try {
        LocalSocketServerImpl server(pipeName, callback);
        // Listening before the launch: the application connects once, without waiting.
        server.listen();
        // Owned here because connect gets only a raw pointer, which must stay valid while it
        // serves.
        const std::unique_ptr<ProcessHandle> application =
            Process::launch(applicationPath, {"--pipe=" + server.serverData()});
        callback->setConnectionStatus(true);
        server.connect(application.get());
    } catch (const server_linking_failed&) {
        callback->setConnectionStatus(false);
        throw;
    } catch (const client_exited&) {
    }
}

} // namespace fvpipe

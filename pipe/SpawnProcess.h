#pragma once

#include "pipe/ServerCallbackBase.h"

#include <string>

namespace fvpipe {

// The plug-in's entry to the pipe: one whole serving run on the calling thread.
// Listens on the socket of `pipeName`, launches the application at
// `applicationPath` with the single argument "--pipe=" + pipeName, reports
// through the callback's status that it is on its way, and serves its one
// connection through `callback` until it leaves.
//
// Returns normally when the application asked to close, closed its end or
// exited. Raises server_linking_failed (status false, unless already
// reported) when the launch or the socket set-up failed; network_error, a
// failed reply's std::runtime_error or the failure the callback returned
// otherwise.
void SpawnProcess(const std::string& applicationPath, const std::string& pipeName, ServerCallbackBase* callback);

} // namespace fvpipe

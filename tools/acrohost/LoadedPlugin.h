#pragma once

#include "plugin/sdk/PIMain.h"

#include <string>

namespace acrohost {

class Host;

// A plug-in file loaded into the running host: its entry given the host's
// tables, its handshake made and its export, import and initialisation
// callbacks run, in that order.
class LoadedPlugin
{
public:
    // std::runtime_error, with the reason, when the file does not load, has
    // no entry, or the plug-in refuses the tables, the handshake or a
    // callback; a host raise of a callback is turned into one too.
    LoadedPlugin(Host& host, const std::string& file);
    // Runs the plug-in's unload callback; must go before the host. The file
    // stays mapped until the process ends: what the plug-in gave Qt and the
    // C++ runtime may be used until then.
    ~LoadedPlugin();

    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;

    // The name the plug-in gave itself in its handshake.
    std::string name() const;

private:
    PIHandshakeData_V0200 m_handshake{};
};

} // namespace acrohost

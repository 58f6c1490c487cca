#pragma once

#include "PDF/Objects/EnginePointers.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace pdf {

class ImpositionManager;
class Preview;
class RasterCache;
class Streamer;
namespace preflight {
class Dashboard;
}

// What the layers above this one plug into the service registry: the engines by
// name, the services they build, and how the application runs. Filled on the main
// thread at start-up, before the registry's init; only read afterwards. A service
// whose factory is unset is simply absent.
struct ServiceHooks
{
    enum class eRunMode { CommandLine, Interface, AcrobatInterface };

    // Makes an engine; the remote engine needs the pipe name, the in-process one ignores it.
    using EngineFactory = std::function<IPDFLibraryPtr(const std::string& pipeName)>;
    template<typename Service>
    using Factory = std::function<std::shared_ptr<Service>()>;

    std::map<std::string, EngineFactory> engines;
    Factory<Streamer> streamer;
    Factory<preflight::Dashboard> dashboard;
    Factory<ImpositionManager> impositionManager;
    Factory<Preview> preview;
    Factory<RasterCache> rasterCache;
    eRunMode runMode = eRunMode::CommandLine;

    // The standalone interface or the one driven by Acrobat.
    bool isInterfaceMode() const { return runMode != eRunMode::CommandLine; }

    static ServiceHooks& instance();
};

} // namespace pdf

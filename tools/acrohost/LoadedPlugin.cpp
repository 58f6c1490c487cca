/*
 * Loads a plug-in file and takes it through its start and its unloading. The entry receives an
 * identity and the table lookup and returns the handshake procedure, which fills m_handshake with
 * the callbacks run afterwards. Each step needs the one before it, and the first failure ends the
 * loading with an exception. The callbacks are looked up through hostState(), so loading and
 * unloading need the running host and its main thread.
 */
#include "tools/acrohost/LoadedPlugin.h"

#include "tools/acrohost/Host.h"
#include "tools/acrohost/HostState.h"

#include <dlfcn.h>

#include <iostream>
#include <stdexcept>

namespace acrohost {
namespace {

// Runs the procedure behind a callback of the plug-in's; a false answer or a
// host raise fails with what.
void runCallback(ASCallback callback, const std::string& what)
{
    HostState& state = hostState();
    const auto proc = reinterpret_cast<PICallbackProc>(state.callbacks.get(callback).proc);
    bool accepted = false;
    try {
        accepted = proc() != 0;
    } catch (const ASException& raise) {
        // The text is looked up at once, while the host that knows the error code is at hand.
        throw std::runtime_error("The plug-in's " + what + " raised: " + state.errors.text(raise.code()));
    }
    if (!accepted)
        throw std::runtime_error("The plug-in's " + what + " failed.");
}

} // namespace

LoadedPlugin::LoadedPlugin(Host& host, const std::string& file)
{
    // RTLD_NOW makes a missing symbol fail here and not at some later call; RTLD_LOCAL keeps the
    // plug-in's symbols out of the lookups of libraries loaded later.
    void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(::dlerror());
    const auto entry = reinterpret_cast<PIMainProc>(::dlsym(library, PIMainName));
    if (!entry)
        throw std::runtime_error(file + " has no entry " + PIMainName + ".");
    const PIHandshakeProc handshake = entry(host.addExtension(file), &Host::lookupTable);
    if (!handshake)
        throw std::runtime_error("The plug-in refused the host's tables.");
    if (!handshake(HANDSHAKE_V0200, &m_handshake))
        throw std::runtime_error("The plug-in refused the handshake.");
    // If this or a later callback fails, the constructor throws and the destructor does not run,
    // so the unload callback is not called.
    runCallback(m_handshake.exportHFTsCallback, "export of its tables");
    runCallback(m_handshake.importReplaceAndRegisterCallback, "import and registration");
    runCallback(m_handshake.initCallback, "initialisation");
}

LoadedPlugin::~LoadedPlugin()
{
    // An exception leaving a destructor would end the process, so a failed unloading is only
    // reported.
    try {
        runCallback(m_handshake.unloadCallback, "unloading");
    } catch (const std::exception& e) {
        std::cerr << e.what() << std::endl;
    }
}

std::string LoadedPlugin::name() const
{
    return hostState().atoms.text(m_handshake.extensionName);
}

} // namespace acrohost

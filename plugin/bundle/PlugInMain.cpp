/*
 * Has the host's tables bound first and hands back the handshake procedure only if that succeeded;
 * otherwise the host gets null.
 */
#include "plugin/HostTableBinding.h"
#include "plugin/PluginInit.h"

#include <type_traits>

// The plug-in file's only visible symbol.
extern "C" __attribute__((visibility("default"))) PIHandshakeProc PlugInMain(ASExtension self, HFTLookupProc lookup)
{
    // Fails the build if this signature ever differs from the entry point type PIMainProc.
    static_assert(std::is_same_v<decltype(&PlugInMain), PIMainProc>);
    if (!acrobat::sdk::bindHostTables(self, lookup))
        return nullptr;
    return &PIHandshake;
}

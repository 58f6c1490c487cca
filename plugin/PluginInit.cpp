/*
 * Connects the plug-in to its host: the handshake hands over the name and four callbacks, of which
 * only init and unload do work, by calling the Plugin singleton.
 */
#include "plugin/PluginInit.h"

#include "plugin/Plugin.h"
#include "plugin/sdk/PICalls.h"

namespace {

// The callbacks share one signature, so the compiler cannot notice one stored in the wrong
// handshake field.
ASCallback callback(PICallbackProc proc)
{
    return ASCallbackCreate(gExtensionID, reinterpret_cast<void*>(proc));
}

} // namespace

ASBool PIHandshake(ASUns32 handshakeVersion, void* handshakeData)
{
    if (handshakeVersion != HANDSHAKE_V0200)
        return false;
    auto* data = static_cast<PIHandshakeData_V0200*>(handshakeData);
    data->extensionName = GetExtensionName();
    data->exportHFTsCallback = callback(&PluginExportHFTs);
    data->importReplaceAndRegisterCallback = callback(&PluginImportReplaceAndRegister);
    data->initCallback = callback(&PluginInit);
    data->unloadCallback = callback(&PluginUnload);
    return true;
}

ASBool PluginExportHFTs()
{
    return true;
}

ASBool PluginImportReplaceAndRegister()
{
    return true;
}

ASBool PluginInit()
{
    fv::Plugin::instance().initialize();
    return true;
}

ASBool PluginUnload()
{
    fv::Plugin::instance().finalize();
    return true;
}

ASAtom GetExtensionName()
{
    return ASAtomFromString(fv::Plugin::id);
}

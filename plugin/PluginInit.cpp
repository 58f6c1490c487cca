#include "plugin/PluginInit.h"

#include "plugin/Plugin.h"
#include "plugin/sdk/PICalls.h"

namespace {

template <class Proc>
ASCallback callback(Proc proc)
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
    data->exportHFTsCallback = callback<PIExportHFTsProcType>(&PluginExportHFTs);
    data->importReplaceAndRegisterCallback = callback<PIImportReplaceAndRegisterProcType>(&PluginImportReplaceAndRegister);
    data->initCallback = callback<PIInitProcType>(&PluginInit);
    data->unloadCallback = callback<PIUnloadProcType>(&PluginUnload);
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

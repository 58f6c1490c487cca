#pragma once

#include "plugin/sdk/PIMain.h"

// The plug-in's side of the handshake and the four callbacks it gives the
// host; all run on the host's main thread.

// Accepts HANDSHAKE_V0200 only: names the plug-in and fills in the four
// callbacks. Any other version is refused with the data untouched.
ASBool PIHandshake(ASUns32 handshakeVersion, void* handshakeData);

// The plug-in exports no table and replaces nothing.
ASBool PluginExportHFTs();
ASBool PluginImportReplaceAndRegister();
ASBool PluginInit();
ASBool PluginUnload();

// The atom of the plug-in's name.
ASAtom GetExtensionName();

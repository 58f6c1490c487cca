#pragma once

// How the host loads a plug-in: it finds the plug-in's one exported entry,
// hands it the lookup of the host tables and the plug-in's identity, and gets
// back the plug-in's handshake. Through the handshake the plug-in names itself
// and gives the host the four callbacks it then calls: export tables, import
// and register, initialise, and, when it unloads the plug-in, unload.

#include "plugin/sdk/HFT.h"

// The only handshake the host speaks.
constexpr ASUns32 HANDSHAKE_V0200 = 0x20000;

struct PIHandshakeData_V0200
{
    ASAtom extensionName;
    ASCallback exportHFTsCallback;
    ASCallback importReplaceAndRegisterCallback;
    ASCallback initCallback;
    ASCallback unloadCallback;
};

// handshakeData points at the data of that version.
typedef ASBool (*PIHandshakeProc)(ASUns32 handshakeVersion, void* handshakeData);
// What each of the four callbacks points at; false reports a failure.
typedef ASBool (*PICallbackProc)();

// The exported entry: binds the host tables it needs and answers the
// handshake, or null when the host lacks a table: the plug-in does not load.
typedef PIHandshakeProc (*PIMainProc)(ASExtension self, HFTLookupProc lookup);

// The name the entry is exported under.
constexpr char PIMainName[] = "PlugInMain";

#pragma once

#include "plugin/sdk/HFT.h"

namespace acrobat::sdk {

// Binds every host table the plug-in calls, each at least at the version it
// needs, and takes self as the plug-in's identity. False, with nothing bound,
// when the host lacks a table or offers it older: the plug-in must not load.
bool bindHostTables(ASExtension self, HFTLookupProc lookup);

} // namespace acrobat::sdk

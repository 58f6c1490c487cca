#pragma once

#include "plugin/sdk/ASTypes.h"

namespace acrohost {

// The host's one file system, for POSIX path names.
ASFileSys defaultFileSys();

// Failure unless fileSys is the host's.
void requireDefaultFileSys(ASFileSys fileSys);

} // namespace acrohost

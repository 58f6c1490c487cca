#pragma once

#include "plugin/sdk/ASTypes.h"

#include <string>

namespace acrobat::path {

// The host's path name for a POSIX path, in the file system the host uses for
// such paths; none for an empty text. The caller releases it.
ASPathName pathNameFromPathString(const std::string& path);

// The text of a path name in UTF-8; std::runtime_error "Can not read filename
// path as string." when the host cannot give it.
std::string pathStringFromPathName(ASFileSys fileSys, ASPathName path);

} // namespace acrobat::path

#pragma once

#include "plugin/sdk/ASTypes.h"

#include <string>

namespace acrobat::text {

// The host's copy of text in the Unicode format given (kUTF8 for UTF-8), up to
// its first zero byte.
std::string stringFromText(ASText text, ASUnicodeFormat format);

} // namespace acrobat::text

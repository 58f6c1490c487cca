#pragma once

#include <cstddef>
#include <string>

namespace acrobat {

// The bytes of a copy the host made (a name, a string, a text), which is then
// freed with ASfree. Without a length the text ends at its first zero byte.
std::string takeHostCopy(void* copy);
std::string takeHostCopy(void* copy, std::size_t length);

} // namespace acrobat

#pragma once

#include <string>

namespace fvpipe::test {

// "08 02 18 05" for the four bytes 0x08 0x02 0x18 0x05, and back.
std::string toHex(const std::string& bytes);
std::string fromHex(const std::string& hex);

} // namespace fvpipe::test

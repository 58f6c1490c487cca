/*
 * Converts between raw bytes and spaced hex text, so that tests can state wire bytes readably.
 */
#include "tests/pipe/Bytes.h"

#include <cstdio>
#include <sstream>

namespace fvpipe::test {

std::string toHex(const std::string& bytes)
{
    std::string hex;
    char pair[4];
    // As a signed char, 0xff would be widened to a negative int and print as "ffffffff".
    for (unsigned char byte : bytes) {
        std::snprintf(pair, sizeof pair, hex.empty() ? "%02x" : " %02x", byte);
        hex += pair;
    }
    return hex;
}

std::string fromHex(const std::string& hex)
{
    std::istringstream in(hex);
    std::string bytes;
    unsigned value = 0;
    // Stops at the end or at the first word that is no hex number.
    while (in >> std::hex >> value)
        bytes += static_cast<char>(value);
    return bytes;
}

} // namespace fvpipe::test

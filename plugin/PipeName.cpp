#include "plugin/PipeName.h"

#include <cerrno>
#include <system_error>

#include <sys/random.h>

namespace fv {
namespace {

constexpr int letterCount = 10;
constexpr int alphabet = 26;
// Bytes at or above the last whole multiple of the alphabet are drawn again,
// so every letter is equally likely.
constexpr unsigned char fairLimit = 256 / alphabet * alphabet;

unsigned char randomByte()
{
    unsigned char byte = 0;
    while (::getrandom(&byte, 1, 0) != 1) {
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "getrandom");
    }
    return byte;
}

} // namespace

std::string newPipeName()
{
    std::string name = "fv_";
    while (name.size() < 3 + letterCount) {
        const unsigned char byte = randomByte();
        if (byte < fairLimit)
            name += static_cast<char>('a' + byte % alphabet);
    }
    return name;
}

} // namespace fv

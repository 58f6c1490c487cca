/*
 * Copies bytes into malloc memory one byte longer than asked, for the closing zero.
 */
#include "tools/acrohost/HostMemory.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace acrohost {

char* hostCopy(const char* data, std::size_t length)
{
    auto* copy = static_cast<char*>(std::malloc(length + 1));
    if (!copy)
        throw std::bad_alloc();
    // With length 0 data is never touched, and the result is an empty string.
    if (length > 0)
        std::memcpy(copy, data, length);
    copy[length] = '\0';
    return copy;
}

} // namespace acrohost

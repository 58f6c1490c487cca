/*
 * Copies a buffer the host allocated into a std::string. The owner is set up before the string is
 * built, so the buffer is freed even when that construction throws.
 */
#include "plugin/AcrobatAPI/HostCopy.h"

#include "plugin/sdk/PICalls.h"

#include <memory>

namespace acrobat {
namespace {

struct HostFree
{
    void operator()(void* copy) const { ASfree(copy); }
};

} // namespace

std::string takeHostCopy(void* copy)
{
    const std::unique_ptr<void, HostFree> owned(copy);
    return copy ? std::string(static_cast<const char*>(copy)) : std::string();
}

std::string takeHostCopy(void* copy, std::size_t length)
{
    const std::unique_ptr<void, HostFree> owned(copy);
    return copy ? std::string(static_cast<const char*>(copy), length) : std::string();
}

} // namespace acrobat

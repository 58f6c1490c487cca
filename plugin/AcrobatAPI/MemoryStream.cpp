/*
 * Opens a host read stream over the caller's bytes and closes it on destruction, swallowing an
 * ASException raised there.
 */
#include "plugin/AcrobatAPI/MemoryStream.h"

#include "plugin/AcrobatAPI/Release.h"
#include "plugin/sdk/PICalls.h"

namespace acrobat::as {

stream::stream()
    : stream("", 0)
{
}

stream::stream(const char* bytes, std::uint32_t length)
    : m_stm(ASMemStmRdOpen(bytes, length))
{
}

stream::~stream()
{
    releaseInDestructor([this] { ASStmClose(m_stm); });
}

} // namespace acrobat::as

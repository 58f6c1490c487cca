/*
 * Ties host texts to the lifetime of a C++ object and reads them out as strings, with takeHostCopy
 * freeing the buffer the host allocates for each read.
 */
#include "plugin/AcrobatAPI/Text.h"

#include "plugin/AcrobatAPI/HostCopy.h"
#include "plugin/AcrobatAPI/Release.h"
#include "plugin/sdk/PICalls.h"

namespace acrobat::text {

std::string stringFromText(ASText text, ASUnicodeFormat format)
{
    return takeHostCopy(ASTextGetUnicodeCopy(text, format));
}

HostText::HostText()
    : m_text(ASTextNew())
{
}

HostText::HostText(const std::string& utf8)
    : m_text(ASTextFromUnicode(utf8.c_str(), kUTF8))
{
}

HostText::~HostText()
{
    releaseInDestructor([this] { ASTextDestroy(m_text); });
}

} // namespace acrobat::text

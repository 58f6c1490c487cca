#include "plugin/AcrobatAPI/Text.h"

#include "plugin/AcrobatAPI/HostCopy.h"
#include "plugin/sdk/PICalls.h"

namespace acrobat::text {

std::string stringFromText(ASText text, ASUnicodeFormat format)
{
    return takeHostCopy(ASTextGetUnicodeCopy(text, format));
}

} // namespace acrobat::text

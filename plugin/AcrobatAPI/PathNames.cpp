#include "plugin/AcrobatAPI/PathNames.h"

#include "plugin/AcrobatAPI/Release.h"
#include "plugin/AcrobatAPI/Text.h"
#include "plugin/sdk/PICalls.h"

#include <stdexcept>

namespace acrobat::path {
namespace {

// A new host text, destroyed with the object.
class HostText
{
public:
    HostText() : m_text(ASTextNew()) {}
    ~HostText()
    {
        releaseInDestructor([this] { ASTextDestroy(m_text); });
    }

    HostText(const HostText&) = delete;
    HostText& operator=(const HostText&) = delete;

    ASText text() const { return m_text; }

private:
    ASText m_text;
};

} // namespace

ASPathName pathNameFromPathString(const std::string& path)
{
    if (path.empty())
        return nullptr;
    const ASAtom posix = ASAtomFromString("POSIXPath");
    return ASFileSysCreatePathName(ASGetDefaultFileSysForPath(posix, path.c_str()), posix, path.c_str(), nullptr);
}

std::string pathStringFromPathName(ASFileSys fileSys, ASPathName path)
{
    const HostText text;
    if (ASFileSysDIPathFromPathEx(fileSys, path, nullptr, text.text()) != 0)
        throw std::runtime_error("Can not read filename path as string.");
    return text::stringFromText(text.text(), kUTF8);
}

} // namespace acrobat::path

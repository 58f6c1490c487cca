/*
 * Converts between POSIX path strings and host path names, and releases an owned path name through
 * the file system it was created in.
 */
#include "plugin/AcrobatAPI/PathNames.h"

#include "plugin/AcrobatAPI/Release.h"
#include "plugin/AcrobatAPI/Text.h"
#include "plugin/sdk/PICalls.h"

#include <stdexcept>

namespace acrobat::path {

namespace {

ASFileSys posixFileSys(const std::string& path)
{
    return ASGetDefaultFileSysForPath(ASAtomFromString("POSIXPath"), path.c_str());
}

} // namespace

ASPathName pathNameFromPathString(const std::string& path)
{
    // An empty path returns before the host is asked for a file system or a name.
    if (path.empty())
        return nullptr;
    return ASFileSysCreatePathName(posixFileSys(path), ASAtomFromString("POSIXPath"), path.c_str(), nullptr);
}

std::string pathStringFromPathName(ASFileSys fileSys, ASPathName path)
{
    const text::HostText text;
    // A result other than 0 means failure; text is destroyed on the throw as well.
    if (ASFileSysDIPathFromPathEx(fileSys, path, nullptr, text.text()) != 0)
        throw std::runtime_error("Can not read filename path as string.");
    return text.utf8();
}

PathName PathName::posix(const std::string& path)
{
    return PathName(posixFileSys(path), pathNameFromPathString(path));
}

PathName::~PathName()
{
    releaseInDestructor([this] { ASFileSysReleasePath(m_fileSys, m_path); });
}

} // namespace acrobat::path

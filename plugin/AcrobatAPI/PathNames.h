#pragma once

#include "plugin/sdk/ASTypes.h"

#include <string>

namespace acrobat::path {

// The host's path name for a POSIX path, in the file system the host uses for
// such paths; none for an empty text. The caller releases it.
ASPathName pathNameFromPathString(const std::string& path);

// The text of a path name in UTF-8; std::runtime_error "Can not read filename
// path as string." when the host cannot give it.
std::string pathStringFromPathName(ASFileSys fileSys, ASPathName path);

// A path name of a file system, released with the object.
class PathName
{
public:
    // Takes over the path name.
    PathName(ASFileSys fileSys, ASPathName path)
        : m_fileSys(fileSys)
        , m_path(path)
    {
    }
    // The path name of pathNameFromPathString.
    static PathName posix(const std::string& path);
    ~PathName();

    PathName(const PathName&) = delete;
    PathName& operator=(const PathName&) = delete;

    ASPathName get() const { return m_path; }
    std::string text() const { return pathStringFromPathName(m_fileSys, m_path); }

private:
    ASFileSys m_fileSys;
    ASPathName m_path;
};

} // namespace acrobat::path

/*
 * Offers plug-ins a single file system and path names for it. A path name is a string registered
 * in the host state, made from a POSIX path or from an open document's path, and it stays there
 * until it is released. Calls that take a file system accept only the one default handle.
 */
#include "tools/acrohost/FileSystem.h"

#include "tools/acrohost/HostState.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/tables/Api.h"

#include <cstring>

namespace acrohost {

ASFileSys defaultFileSys()
{
    // An opaque mark that is only compared, not a pointer to follow. It differs from null, which
    // PDDocOpen takes to mean that no file system was given.
    return reinterpret_cast<ASFileSys>(std::uintptr_t(1));
}

void requireDefaultFileSys(ASFileSys fileSys)
{
    if (fileSys != defaultFileSys())
        throw Failure("Unknown file system.");
}

} // namespace acrohost

namespace acrohost::api {
namespace {

void requirePosixPathType(ASAtom pathSpecType)
{
    // Atoms are compared by their text, so this works whatever number the atom has.
    if (std::strcmp(hostState().atoms.text(pathSpecType), "POSIXPath") != 0)
        throw Failure("Unsupported path type.");
}

} // namespace

ASFileSys ASGetDefaultFileSys()
{
    return defaultFileSys();
}

ASFileSys ASGetDefaultFileSysForPath(ASAtom pathSpecType, const void*)
{
    requirePosixPathType(pathSpecType);
    return defaultFileSys();
}

ASPathName ASFileSysCreatePathName(ASFileSys fileSys, ASAtom pathSpecType, const void* pathSpec, const void*)
{
    requireDefaultFileSys(fileSys);
    requirePosixPathType(pathSpecType);
    const auto* text = static_cast<const char*>(pathSpec);
    if (!text || !*text)
        throw Failure("A path name needs a path.");
    // The path is stored as given; whether a file exists there is not checked here.
    return hostState().paths.add(std::make_unique<std::string>(text));
}

void ASFileSysReleasePath(ASFileSys fileSys, ASPathName path)
{
    requireDefaultFileSys(fileSys);
    if (path)
        hostState().paths.take(path);
}

// Answers an error code, not a raise, for a path it cannot give as text.
ASInt32 ASFileSysDIPathFromPathEx(ASFileSys fileSys, ASPathName path, ASPathName relativeToThisPath, ASText diPathText)
{
    requireDefaultFileSys(fileSys);
    HostState& state = hostState();
    if (relativeToThisPath)
        return state.errors.codeFor(ErrSysASFile, "Paths relative to another path are not supported.");
    // Looks the path up with find, whose null result can be turned into an error code.
    const std::string* text = state.paths.find(decltype(state.paths)::key(path));
    if (!text)
        return state.errors.codeFor(ErrSysASFile, "Unknown path name.");
    // Replaces whatever the caller's text held; the 0 returned after it means success.
    state.texts.get(diPathText) = *text;
    return 0;
}

ASFileSys ASFileGetFileSys(ASFile file)
{
    documentOf(file);
    return defaultFileSys();
}

ASPathName ASFileAcquirePathName(ASFile file)
{
    const std::string& path = documentOf(file).path();
    // Each call registers a new path name, which the caller gives back through
    // ASFileSysReleasePath.
    return hostState().paths.add(std::make_unique<std::string>(path));
}

} // namespace acrohost::api

#include "plugin/utils/Path.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>

namespace platform::path {
namespace {

// The installer links the plug-in into the host's plug-in folder: the rules
// apply to the file the link leads to.
std::filesystem::path resolved(const std::string& file)
{
    return std::filesystem::weakly_canonical(file);
}

std::string pluginFile()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&folvaneExecutablePathFor), &info) || !info.dli_fname)
        throw std::runtime_error("The plug-in cannot find its own file.");
    return info.dli_fname;
}

} // namespace

std::string bundlePath()
{
    return resolved(pluginFile()).parent_path().string();
}

std::string folvaneExecutablePath()
{
    return folvaneExecutablePathFor(pluginFile());
}

std::string folvaneExecutablePathFor(const std::string& pluginFile)
{
    const std::filesystem::path folder = resolved(pluginFile).parent_path();
    const std::filesystem::path bundle =
        folder.filename() == "Resources" ? folder.parent_path().parent_path() : folder / "Folvane 3.app";
    return (bundle / "Contents/MacOS/Folvane").string();
}

} // namespace platform::path

#include "application/Folvane/InterfaceModule.h"

#include "toolbox/logger/log.h"

#include <filesystem>
#include <system_error>

#include <dlfcn.h>

bool loadInterfaceModule()
{
    // The bundle of the program itself, wherever a link to it was started from.
    std::error_code failure;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    const std::filesystem::path module = program.parent_path().parent_path() / "Frameworks" / FOLVANE_INTERFACE_MODULE;
    // Never unloaded: the interface's objects live until the process ends.
    void* loaded = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = loaded ? reinterpret_cast<RegisterInterface>(::dlsym(loaded, registerInterfaceEntry)) : nullptr;
    if (!entry) {
        const char* why = ::dlerror();
        toolbox::logger::error() << "The interface cannot be loaded: " << (why ? why : module.c_str());
        return false;
    }
    entry();
    return true;
}

#include "application/Folvane/InterfaceModule.h"

#include "application/Steps/StepHelper.h"
#include "toolbox/logger/log.h"

#include <QByteArray>

#include <filesystem>
#include <system_error>

#include <dlfcn.h>

namespace {

// The module's entry of that name, the module loaded first; null, after
// logging why, when it cannot be loaded.
void* moduleEntry(const char* name)
{
    // The bundle of the program itself, wherever a link to it was started from.
    std::error_code failure;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    const std::filesystem::path module = program.parent_path().parent_path() / "Frameworks" / FOLVANE_INTERFACE_MODULE;
    // Never unloaded: the interface's objects live until the process ends.
    void* loaded = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = loaded ? ::dlsym(loaded, name) : nullptr;
    if (!entry) {
        const char* why = ::dlerror();
        toolbox::logger::error() << "The interface cannot be loaded: " << (why ? why : module.c_str());
    }
    return entry;
}

} // namespace

bool loadInterfaceModule()
{
    const auto entry = reinterpret_cast<RegisterInterface>(moduleEntry(registerInterfaceEntry));
    if (!entry)
        return false;
    entry();
    return true;
}

bool isStepsHelperRun(int argc, char** argv)
{
    return argc > 1 && QByteArray(argv[1]) == "--" + stepsHelperOption.toLatin1();
}

int runStepsHelperFromModule(int argc, char** argv)
{
    const auto entry = reinterpret_cast<RunStepsHelper>(moduleEntry(runStepsHelperEntry));
    return entry ? entry(argc, argv) : -1;
}

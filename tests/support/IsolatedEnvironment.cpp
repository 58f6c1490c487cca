/*
 * Points the process's environment variables at folders under one new root and deletes that root
 * at the end. The object has to exist before anything reads these variables, such as Qt when it
 * picks its platform, and before any child process starts, since children inherit the values set
 * by then. Between tests clear() empties the folders and leaves the variables alone.
 */
#include "tests/support/IsolatedEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <unistd.h>

namespace folvane::test {

namespace {

const std::pair<const char*, const char*> folders[] = {
    {"HOME", "home"},
    {"XDG_CONFIG_HOME", "config"},
    {"XDG_DATA_HOME", "data"},
    {"XDG_CACHE_HOME", "cache"},
    {"XDG_RUNTIME_DIR", "runtime"},
    {"TMPDIR", "tmp"},
};

} // namespace

IsolatedEnvironment::IsolatedEnvironment()
    : m_owner(getpid())
{
    const char* systemTemp = std::getenv("TMPDIR");
    // Read before the loop below replaces TMPDIR; unset or empty, it gives
    // /tmp/folvane-test-XXXXXX.
    std::string pattern = std::string(systemTemp && *systemTemp ? systemTemp : "/tmp") + "/folvane-test-XXXXXX";
    // mkdtemp() writes the final name over the six X, so it needs a writable, terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        throw std::runtime_error("cannot create the test's temporary folder");
    m_root = buffer.data();

    for (const auto& [variable, folder] : folders) {
        const std::filesystem::path path = std::filesystem::path(m_root) / folder;
        std::filesystem::create_directories(path);
        setenv(variable, path.c_str(), 1);
    }
    // The runtime folder must be open to its owner alone, as programs that use XDG_RUNTIME_DIR
    // expect.
    std::filesystem::permissions(std::filesystem::path(m_root) / "runtime", std::filesystem::perms::owner_all);
    // Scripted dialogs: no test, and no child process it starts, can block on
    // a window; the calls are recorded here.
    setenv("FOLVANE_UI_LOG", (std::filesystem::path(m_root) / "ui-calls.jsonl").c_str(), 1);
    // Answers set in the caller's shell would otherwise reach the tests.
    unsetenv("FOLVANE_UI_ANSWERS");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_QUICK_BACKEND", "software", 1);
}

void IsolatedEnvironment::clear()
{
    for (const auto& folder : folders) {
        // Only the entries go: the variables still name the folders themselves.
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(m_root) / folder.second))
            std::filesystem::remove_all(entry.path());
    }
}

IsolatedEnvironment::~IsolatedEnvironment()
{
    // A forked child ending with its statics must leave the parent's folders.
    if (getpid() != m_owner)
        return;
    // With an error code remove_all() reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

} // namespace folvane::test

#pragma once

#include <string>

#include <sys/types.h>

namespace folvane::test {

// Gives the test process its own HOME, XDG folders and TMPDIR under a fresh
// temporary folder, a headless Qt and scripted dialogs; everything is removed
// at the end of the process that made it (not of a child forked from it).
class IsolatedEnvironment
{
public:
    IsolatedEnvironment();
    ~IsolatedEnvironment();

    IsolatedEnvironment(const IsolatedEnvironment&) = delete;
    IsolatedEnvironment& operator=(const IsolatedEnvironment&) = delete;

    const std::string& root() const { return m_root; }

    // Empties the folders, so the next test of the process starts as the first did.
    void clear();

private:
    std::string m_root;
    pid_t m_owner;
};

} // namespace folvane::test

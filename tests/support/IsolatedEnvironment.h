#pragma once

#include <string>

namespace folvane::test {

// Gives the test process its own HOME, XDG folders and TMPDIR under a fresh
// temporary folder, a headless Qt and scripted dialogs; everything is removed
// at the end.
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
};

} // namespace folvane::test

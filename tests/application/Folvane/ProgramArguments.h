#pragma once

#include <QStringList>

#include <string>
#include <vector>

namespace program_test {

// A process argument list, the program path first, kept alive for as long as
// the application object made from it.
class ProgramArguments
{
public:
    explicit ProgramArguments(const QStringList& options);

    int& argc() { return m_argc; }
    char** argv() { return m_pointers.data(); }

private:
    std::vector<std::string> m_words;
    std::vector<char*> m_pointers;
    int m_argc;
};

} // namespace program_test

#include "tests/application/Folvane/ProgramArguments.h"

namespace program_test {

ProgramArguments::ProgramArguments(const QStringList& options)
{
    m_words.push_back("Folvane");
    for (const QString& option : options)
        m_words.push_back(option.toStdString());
    for (std::string& word : m_words)
        m_pointers.push_back(word.data());
    m_argc = static_cast<int>(m_words.size());
    m_pointers.push_back(nullptr);
}

} // namespace program_test

/*
 * Keeps the numbers of descriptors handed down by the parent until their users claim them.
 * noteInheritedFiles fills two process-wide statics, a list from the option words and a single
 * number from the environment; the take functions then hand each entry out and forget it. Until
 * noting has run, the list is empty and the outcome number is -1, so taking gives false or -1.
 */
#include "basics/InheritedFiles.h"

#include "basics/RunOutcome.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>

namespace {

std::vector<int>& inheritedFiles()
{
    static std::vector<int> descriptors;
    return descriptors;
}

int& outcomeDescriptor()
{
    static int descriptor = -1;
    return descriptor;
}

// A descriptor number as a word writes it; -1 for anything else.
int descriptorNumber(const char* number)
{
    char* end = nullptr;
    errno = 0;
    const long descriptor = std::strtol(number, &end, 10);
    // strtol tells overflow only through errno, hence the reset above; the end pointer catches an
    // empty word and trailing text, such as "7x".
    if (end == number || *end != '\0' || errno != 0 || descriptor < 0 || descriptor > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(descriptor);
}

// The descriptor an option word "--<option>=N" names; -1 for any other word.
int namedDescriptor(const char* word, const QString& option)
{
    const std::string prefix = "--" + option.toStdString() + '=';
    if (std::strncmp(word, prefix.c_str(), prefix.size()) != 0)
        return -1;
    return descriptorNumber(word + prefix.size());
}

void noteOutcomeDescriptor()
{
    const char* named = std::getenv(runOutcomeVariable);
    if (!named)
        return;
    const int descriptor = descriptorNumber(named);
    // 0, 1 and 2 are the standard streams and are never accepted; F_GETFD fails for a number that
    // is not open.
    if (descriptor > 2 && ::fcntl(descriptor, F_GETFD) >= 0)
        outcomeDescriptor() = descriptor;
    ::unsetenv(runOutcomeVariable);
}

} // namespace

void noteInheritedFiles(int argc, char** argv)
{
    // Options come before the first file name, as the parser reads them.
    for (int word = 1; word < argc && std::strncmp(argv[word], "--", 2) == 0 && argv[word][2] != '\0'; ++word) {
        for (const QString& option : {sourceDescriptorOption, presetDescriptorOption}) {
            const int descriptor = namedDescriptor(argv[word], option);
            std::vector<int>& noted = inheritedFiles();
            // A number named by both options is noted once, so a second take of it fails.
            if (descriptor >= 0 && ::fcntl(descriptor, F_GETFD) >= 0 &&
                std::find(noted.begin(), noted.end(), descriptor) == noted.end())
                noted.push_back(descriptor);
        }
    }
    noteOutcomeDescriptor();
}

bool takeInheritedFile(int descriptor)
{
    std::vector<int>& descriptors = inheritedFiles();
    const auto noted = std::find(descriptors.begin(), descriptors.end(), descriptor);
    if (noted == descriptors.end())
        return false;
    descriptors.erase(noted);
    return true;
}

int takeOutcomeDescriptor()
{
    return std::exchange(outcomeDescriptor(), -1);
}

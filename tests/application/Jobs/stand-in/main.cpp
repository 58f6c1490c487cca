// Stands in for the program's command-line imposition where the real one
// cannot show a case on demand. Called as the runner calls the program:
//
//   impose_stand_in --impose --preset="<preset>" --log-file=<log> [--source-fd=N]
//                   [--preset-fd=M] <source> <target>
//
// The source, read through the descriptor N when it is given, is a script, one command a line, lines that are none ignored (so
// a script may follow a PDF):
//   stdout TEXT / stderr TEXT   writes TEXT in one write; \n, \0 and \xHH are
//                               decoded, nothing else is added
//   error TEXT / warning TEXT   writes TEXT to stdout as the program's console
//                               tags an error or a warning, and tells it in
//                               the outcome
//   repaired                    tells in the outcome that the source was
//                               repaired, and prints its warning
//   outcome none / outcome junk tells no outcome, or bytes that are none
//   ignore-term                 ignores SIGTERM, the stop a job sends
//   sleep MS                    waits MS milliseconds
//   wait PATH                   waits until something exists at PATH
//   rename FROM TO              renames FROM over TO, as someone else may while
//                               a job runs
//   append PATH TEXT            appends TEXT, decoded as above, to PATH
//   descriptors PATH            writes to PATH the descriptors that were open
//                               when the program started, one a line, the
//                               one for the outcome as "outcome"
//   crash                       aborts
//   exit N                      ends the script with exit code N
// At the end of the script the source is copied to the target, the arguments
// are written to the target's name with ".args" added, one a line, the
// outcome is told (done with exit code 0, else failed) through the descriptor
// the runner named, and the program exits with the code given (0 without one).
#include "basics/RepairedSource.h"
#include "basics/RunOutcome.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string decoded(const std::string& text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            bytes += text[i];
            continue;
        }
        const char escaped = text[++i];
        if (escaped == 'n') {
            bytes += '\n';
        } else if (escaped == '0') {
            bytes += '\0';
        } else if (escaped == 'x') {
            bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            bytes += escaped;
        }
    }
    return bytes;
}

void writeAll(int descriptor, const std::string& bytes)
{
    if (write(descriptor, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
}

bool exists(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

void pause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The bytes of the file open at the descriptor, or at the path without one.
std::string sourceBytes(int descriptor, const char* path)
{
    if (descriptor < 0) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
    std::string bytes;
    char block[65536];
    ssize_t read;
    while ((read = pread(descriptor, block, sizeof(block), off_t(bytes.size()))) > 0)
        bytes.append(block, std::size_t(read));
    return bytes;
}

// The descriptor the runner named for the outcome; -1 without one.
int outcomeDescriptor()
{
    const char* named = std::getenv(runOutcomeVariable);
    return named ? std::atoi(named) : -1;
}

void tell(const RunOutcome& outcome, const std::string& how)
{
    const int descriptor = outcomeDescriptor();
    if (descriptor < 0 || how == "none")
        return;
    const QByteArray bytes = how == "junk" ? QByteArray("no outcome at all") : encodedOutcome(outcome);
    writeAll(descriptor, bytes.toStdString());
}

// The descriptors open now, as /proc tells, without the one that lists them.
std::vector<int> openDescriptors()
{
    std::vector<int> open;
    DIR* listing = opendir("/proc/self/fd");
    if (!listing)
        std::abort();
    while (const dirent* entry = readdir(listing)) {
        if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != dirfd(listing))
            open.push_back(std::atoi(entry->d_name));
    }
    closedir(listing);
    return open;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<int> inherited = openDescriptors();
    static const char sourceOption[] = "--source-fd=";
    int descriptor = -1;
    std::vector<const char*> files;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], sourceOption, sizeof(sourceOption) - 1) == 0)
            descriptor = std::atoi(argv[i] + sizeof(sourceOption) - 1);
        else if (std::strncmp(argv[i], "--", 2) != 0)
            files.push_back(argv[i]);
    }
    if (files.size() != 2)
        return 99;
    const char* const source = files[0];
    const char* const target = files[1];
    std::istringstream script(sourceBytes(descriptor, source));
    int exitCode = 0;
    RunOutcome outcome;
    std::string telling;
    std::string line;
    while (std::getline(script, line)) {
        const std::size_t blank = line.find(' ');
        const std::string command = line.substr(0, blank);
        const std::string argument = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        if (command == "stdout") {
            writeAll(STDOUT_FILENO, decoded(argument));
        } else if (command == "stderr") {
            writeAll(STDERR_FILENO, decoded(argument));
        } else if (command == "error" || command == "warning") {
            const bool error = command == "error";
            writeAll(STDOUT_FILENO, (error ? "ERROR:       " : "WARNING:     ") + argument + '\n');
            (error ? outcome.errors : outcome.warnings).append(QString::fromStdString(argument));
        } else if (command == "repaired") {
            outcome.sourceRepaired = true;
            writeAll(STDOUT_FILENO, std::string("WARNING:     ") + repairedSourceWarning + '\n');
        } else if (command == "outcome") {
            telling = argument;
        } else if (command == "ignore-term") {
            std::signal(SIGTERM, SIG_IGN);
        } else if (command == "sleep") {
            pause(std::stoi(argument));
        } else if (command == "wait") {
            while (!exists(argument))
                pause(5);
        } else if (command == "rename") {
            const std::size_t space = argument.find(' ');
            if (std::rename(argument.substr(0, space).c_str(), argument.substr(space + 1).c_str()) != 0)
                return 98;
        } else if (command == "append") {
            const std::size_t space = argument.find(' ');
            std::ofstream(argument.substr(0, space), std::ios::binary | std::ios::app)
                << decoded(argument.substr(space + 1));
        } else if (command == "descriptors") {
            std::ofstream list(argument);
            for (const int descriptor : inherited) {
                if (descriptor == outcomeDescriptor())
                    list << "outcome\n";
                else
                    list << descriptor << '\n';
            }
        } else if (command == "crash") {
            std::abort();
        } else if (command == "exit") {
            exitCode = std::stoi(argument);
            break;
        }
    }
    std::ofstream(target, std::ios::binary) << sourceBytes(descriptor, source);
    std::ofstream arguments(std::string(target) + ".args");
    for (int i = 1; i < argc; ++i)
        arguments << argv[i] << '\n';
    outcome.state = exitCode == 0 ? RunOutcome::State::Done : RunOutcome::State::Failed;
    tell(outcome, telling);
    return exitCode;
}

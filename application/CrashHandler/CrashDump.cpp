/*
 * Writes a plain text crash dump straight to a descriptor, using fixed-size buffers on the stack.
 * write lays out the sections in order through the small helpers; the memory map comes last and
 * gives the load addresses needed to make sense of the raw backtrace. prepareBacktrace has to run
 * in normal context before a handler calls write.
 */
#include "application/CrashHandler/CrashDump.h"

#include "basics/FileDescriptor.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace crash_dump {

namespace {

constexpr int maxFrames = 128;

void writeText(int fd, const char* text)
{
    aux::writeAll(fd, text, std::strlen(text));
}

void writeDecimal(int fd, unsigned long long value)
{
    char digits[24];
    aux::writeAll(fd, digits, static_cast<size_t>(appendDecimal(digits, value) - digits));
}

// Fills every digit from the right, leading zeros included: with 64-bit addresses 0x1f puts 'f' in
// the last place, '1' before it and fourteen zeros in front.
void writeHex(int fd, std::uintptr_t value)
{
    char digits[2 + 2 * sizeof value];
    digits[0] = '0';
    digits[1] = 'x';
    for (size_t i = 0; i < 2 * sizeof value; ++i)
        digits[sizeof digits - 1 - i] = "0123456789abcdef"[(value >> (4 * i)) & 0xf];
    aux::writeAll(fd, digits, sizeof digits);
}

void copyMemoryMap(int fd)
{
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(maps, buffer, sizeof buffer);
        // An interrupted read is tried again; the end of the map or another error ends the copy
        // and keeps what was written.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        aux::writeAll(fd, buffer, static_cast<size_t>(got));
    }
    ::close(maps);
}

} // namespace

const char* signalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGILL:
        return "SIGILL";
    case SIGFPE:
        return "SIGFPE";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

char* appendDecimal(char* out, unsigned long long value)
{
    // Digits come out lowest first: 120 is stored as 0, 2, 1 and copied back reversed. The do loop
    // gives zero its one digit. No terminating null is written, so the caller goes on from the
    // returned end.
    char reversed[24];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        *out++ = reversed[--count];
    return out;
}

void write(int fd, int signal, const siginfo_t* info, long seconds)
{
    writeText(fd, "Crash dump\nSignal: ");
    writeText(fd, signalName(signal));
    writeText(fd, " (");
    writeDecimal(fd, static_cast<unsigned long long>(signal));
    writeText(fd, ")\nFault address: ");
    writeHex(fd, reinterpret_cast<std::uintptr_t>(info ? info->si_addr : nullptr));
    writeText(fd, "\nThread: ");
    writeDecimal(fd, static_cast<unsigned long long>(::gettid()));
    writeText(fd, "\nProcess: ");
    writeDecimal(fd, static_cast<unsigned long long>(::getpid()));
    writeText(fd, "\nTime: ");
    writeDecimal(fd, static_cast<unsigned long long>(seconds));

    writeText(fd, "\n\nBacktrace:\n");
    void* frames[maxFrames];
    backtrace_symbols_fd(frames, backtrace(frames, maxFrames), fd);

    writeText(fd, "\nMemory map:\n");
    copyMemoryMap(fd);
}

void prepareBacktrace()
{
    void* frame = nullptr;
    backtrace(&frame, 1);
}

} // namespace crash_dump

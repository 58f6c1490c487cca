/*
 * Builds each log entry in memory and writes it out whole when the entry object is destroyed.
 * Asking the log for an entry first opens the file if a path is set and it is not open yet, so
 * initialize must come before the first entry that should reach the file. The log's mutex guards
 * the file and its path and also the writing, so entries of several threads do not mix. It is not
 * held while an entry is being built.
 */
#include "toolbox/logger/log.h"

#include "toolbox/platform/folders.h"

#include <ext/stdio_filebuf.h>

#include <cerrno>
#include <ctime>
#include <iostream>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace toolbox::logger {

std::error_code log_file::open(const std::filesystem::path& path, bool append)
{
    const std::ios::openmode mode = std::ios::out | (append ? std::ios::app : std::ios::trunc);
    // O_CLOEXEC closes the descriptor in a child on exec; std::ofstream has no standard way to ask
    // for that, hence the stdio_filebuf over a raw descriptor.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0666);
    if (descriptor < 0)
        return {errno, std::generic_category()};
    auto buffer = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(descriptor, mode);
    // Owns the descriptor once open.
    if (!buffer->is_open()) {
        ::close(descriptor);
        return std::make_error_code(std::errc::io_error);
    }
    m_buffer = std::move(buffer);
    // Clears the stream's state too.
    m_stream.rdbuf(m_buffer.get());
    return {};
}

void log_file::close()
{
    // The stream lets go of the buffer before it is destroyed; destroying the buffer closes the
    // descriptor.
    m_stream.rdbuf(nullptr);
    m_buffer.reset();
}

const char* const logstream::typenames[4] = {
    "INFORMATION: ",
    "WARNING:     ",
    "ERROR:       ",
    "DEBUG:       ",
};

// 9 characters of stamp, as in "12:34:56 ", plus 13 of tag make 22.
const std::string logstream::intentString(22, ' ');

logstream::logstream(entry_type level, std::uint8_t sinks, std::mutex& mutex, log_file& out)
    : m_level(level)
    , m_sinks(sinks)
    , m_mutex(mutex)
    , m_file(out)
{
}

logstream& logstream::operator<<(const QString& value)
{
    // Stops at an embedded NUL, as a C string does.
    m_text << value.toUtf8().constData();
    return *this;
}

logstream& logstream::operator<<(const std::string& value)
{
    m_text << value;
    return *this;
}

logstream& logstream::streamMultiline(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    bool first = true;
    // "a\nb" gives a, a line break, 22 blanks and b. A trailing newline adds no empty line, and
    // empty text adds nothing.
    while (std::getline(lines, line)) {
        if (!first)
            m_text << '\n' << intentString;
        m_text << line;
        first = false;
    }
    return *this;
}

void logstream::debug_print(std::string tag, const std::string& /*stamp*/, const std::string& text, entry_type level)
{
    // Information goes to the console untagged; the file keeps the tag.
    if (level == information)
        tag.clear();
    std::ostream& out = level == error ? std::cerr : std::cout;
    out << tag << text;
    out.flush();
}

logstream::~logstream()
{
    if (m_sinks == 0)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // An exception leaving a destructor would end the program, so it stops here.
    try {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[16];
        std::strftime(stamp, sizeof stamp, "%H:%M:%S ", &local);

        m_text << '\n';
        const std::string text = m_text.str();
        const char* tag = typenames[m_level];
        if (m_sinks & console)
            debug_print(tag, stamp, text, m_level);
        if ((m_sinks & file) && m_file.is_open()) {
            m_file.stream() << stamp << tag << text;
            m_file.stream().flush();
        }
    } catch (...) {
        std::cerr << "logger encountered internal error while trying to flush data, logstream::~logstream()\n";
    }
}

log& log::instance()
{
    static log theLog;
    return theLog;
}

void log::initialize(const std::filesystem::path& path, eOpening opening)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only an open file refuses a new path; until an entry has opened it, a later call replaces
    // the earlier one.
    if (m_file.is_open())
        throw std::runtime_error("Logger initializer must be called only once");
    m_path = path;
    m_opening = opening;
    m_failureSaid = false;
}

void log::initialize(const std::filesystem::path& relativePath, eStandardFolder base)
{
    if (relativePath.empty())
        throw std::runtime_error("Logger initializer requires log dir and file name");
    const QString folder = base == temporary ? platform::temporaryFolder() : platform::applicationSupportFolder();
    // Made absolute now, so a later change of the working directory does not move the file.
    const std::filesystem::path baseFolder = std::filesystem::absolute(folder.toStdString());
    initialize(std::filesystem::absolute(baseFolder / relativePath));
}

std::filesystem::path log::path() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_path;
}

void log::reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_file.close();
    m_path.clear();
    m_failureSaid = false;
}

void log::prepare_file_stream()
{
    // Released on return, before the entry exists: the entry's destructor locks the same
    // non-recursive mutex.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_file.is_open() || m_path.empty())
        return;
    std::string reason;
    try {
        std::filesystem::create_directories(m_path.parent_path());
        if (const std::error_code failed = m_file.open(m_path, m_opening == appended))
            reason = failed.message();
    } catch (const std::filesystem::filesystem_error& failure) {
        reason = failure.code().message();
    } catch (const std::exception& failure) {
        reason = failure.what();
    }
    // Once, on a line of its own; the next entries try again unsaid, so that
    // a passing failure (no descriptor left) does not lose the file.
    if (reason.empty() || m_failureSaid)
        return;
    std::cerr << logstream::typenames[logstream::warning] << "The log file " << m_path << " cannot be written ("
              << reason << "): logging to the console only" << std::endl;
    m_failureSaid = true;
}

logstream log::stream(logstream::entry_type level, std::uint8_t sinks)
{
    prepare_file_stream();
    // Built straight in the caller's object, as logstream can be neither copied nor moved.
    return logstream(level, sinks, m_mutex, m_file);
}

namespace {
constexpr std::uint8_t bothSinks = logstream::file | logstream::console;
}

logstream info()
{
    return log::instance().stream(logstream::information, bothSinks);
}
logstream warn()
{
    return log::instance().stream(logstream::warning, bothSinks);
}
logstream error()
{
    return log::instance().stream(logstream::error, bothSinks);
}
logstream debug()
{
    // With no sinks the text is gathered and dropped, yet stream still opens the file when a path
    // is set.
    return log::instance().stream(logstream::debug, 0);
}

} // namespace toolbox::logger

#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>

namespace toolbox::logger {

// The log's file, opened so that no child process inherits it.
class log_file
{
public:
    // Creates the file when missing; empties it unless appending. The reason
    // when it cannot be opened, else no error.
    std::error_code open(const std::filesystem::path& path, bool append);
    bool is_open() const { return m_buffer != nullptr; }
    void close();
    std::ostream& stream() { return m_stream; }

private:
    std::unique_ptr<std::streambuf> m_buffer;
    std::ostream m_stream{nullptr};
};

// One log entry under construction; written out when it is destroyed.
class logstream
{
public:
    enum entry_type { information = 0, warning = 1, error = 2, debug = 3 };

    enum sink : std::uint8_t { file = 1, console = 2 };

    static const char* const typenames[4];
    // As wide as a time stamp with its blank plus a level tag.
    static const std::string intentString;

    logstream(entry_type level, std::uint8_t sinks, std::mutex& mutex, log_file& out);
    ~logstream();

    logstream(const logstream&) = delete;
    logstream& operator=(const logstream&) = delete;

    template <typename T>
    logstream& operator<<(const T& value)
    {
        m_text << value;
        return *this;
    }
    logstream& operator<<(const QString& value);
    logstream& operator<<(const std::string& value);

    // Appends text line by line, continuation lines indented under the first.
    logstream& streamMultiline(const std::string& text);

    static void debug_print(std::string tag, const std::string& stamp, const std::string& text, entry_type level);

private:
    entry_type m_level;
    std::ostringstream m_text;
    std::uint8_t m_sinks;
    std::mutex& m_mutex;
    log_file& m_file;
};

// The process-wide text log: one file, created (and by default truncated) on
// the first entry. A file that cannot be made is said once, on the console,
// which has every entry while the file cannot be had.
class log
{
public:
    enum eStandardFolder { temporary = 0, applicationSupport = 1 };
    // What the first entry does to an existing file: empties it, or writes after its end.
    enum eOpening { truncated = 0, appended = 1 };

    static log& instance();

    void initialize(const std::filesystem::path& path, eOpening opening = truncated);
    void initialize(const std::filesystem::path& relativePath, eStandardFolder base);

    logstream stream(logstream::entry_type level, std::uint8_t sinks);

    std::filesystem::path path() const;

    // Closes the file and forgets its path, as at start-up; for tests that
    // share one process.
    void reset();

private:
    log() = default;
    void prepare_file_stream();

    mutable std::mutex m_mutex;
    log_file m_file;
    std::filesystem::path m_path;
    eOpening m_opening = truncated;
    // That the file cannot be made, said for the path set.
    bool m_failureSaid = false;
};

// Entries with the sinks the system uses: both for information, warnings and
// errors, none for debug output.
logstream info();
logstream warn();
logstream error();
logstream debug();

} // namespace toolbox::logger

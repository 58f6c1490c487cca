/*
 * Gives a descriptor one owner: a move hands it over and leaves -1 behind, and the declared moves
 * rule out copies.
 */
#pragma once

#include <utility>

#include <unistd.h>

namespace aux {

// A file descriptor of the system's, closed when it goes.
class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    FileDescriptor(FileDescriptor&& other) noexcept
        : m_descriptor(std::exchange(other.m_descriptor, -1))
    {
    }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        // The number is taken out before reset runs, so moving an object to itself closes nothing
        // and keeps its descriptor.
        reset(std::exchange(other.m_descriptor, -1));
        return *this;
    }
    ~FileDescriptor() { reset(); }

    int get() const { return m_descriptor; }
    explicit operator bool() const { return m_descriptor >= 0; }
    void reset(int descriptor = -1)
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = descriptor;
    }

private:
    int m_descriptor = -1;
};

} // namespace aux

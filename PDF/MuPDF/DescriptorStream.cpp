/*
 * Reads a regular file at absolute offsets through its own duplicate of a descriptor.
 */
#include "PDF/MuPDF/DescriptorStream.h"

#include <cerrno>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace mupdf {

DescriptorStream::DescriptorStream(int descriptor, const std::string& name)
    : m_file(aux::duplicate(descriptor))
{
    struct stat status = {};
    // Pipes and devices are refused, as they have no fixed size to report.
    if (!m_file || ::fstat(m_file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw std::runtime_error("Can't open file " + name);
}

qint64 DescriptorStream::getSize() const
{
    struct stat status = {};
    return ::fstat(m_file.get(), &status) == 0 ? qint64(status.st_size) : 0;
}

qint64 DescriptorStream::readBlockAtOffset(char* buffer, qint64 length, qint64 offset)
{
    for (;;) {
        // May return fewer bytes than asked for. A call interrupted by a signal is repeated; other
        // errors give 0, just like the end of the file.
        const ssize_t read = ::pread(m_file.get(), buffer, size_t(length), off_t(offset));
        if (read >= 0)
            return read;
        if (errno != EINTR)
            return 0;
    }
}

} // namespace mupdf

#pragma once

#include "PDF/MuPDF/SeekableReadStream.h"
#include "basics/FileDescriptor.h"

#include <string>

namespace mupdf {

// A file read through a duplicate of a descriptor open for reading: what its
// name names meanwhile does not matter, and the descriptor's position is left
// as it was.
class DescriptorStream : public SeekableReadStream
{
public:
    // Throws std::runtime_error "Can't open file <name>" when the descriptor
    // cannot be duplicated or is no regular file.
    DescriptorStream(int descriptor, const std::string& name);

    qint64 getSize() const override;
    qint64 readBlockAtOffset(char* buffer, qint64 length, qint64 offset) override;

private:
    aux::FileDescriptor m_file;
};

} // namespace mupdf

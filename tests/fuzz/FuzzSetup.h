#pragma once

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace folvane::fuzz {

// A Qt core application in folders of its own (HOME, XDG folders, TMPDIR),
// made once for the process, as a reader of the program finds it.
void startQt(int* argc, char*** argv);

// The input as bytes, not copied: the target must not keep them.
inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
}

// The count of the process's open descriptors.
int openDescriptors();

// Stops the run as a finding when a reader broke a promise a fault would not show.
[[noreturn]] void broken(const char* promise);

} // namespace folvane::fuzz

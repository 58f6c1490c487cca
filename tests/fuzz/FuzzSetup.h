#pragma once

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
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

// Calls take(bytes, length) for each part, in order, that the input arrives in
// while it returns true: the first byte sets the size of the parts (1 to 64
// bytes) the others come in.
template <class Take>
void forEachPart(const std::uint8_t* data, std::size_t size, Take take)
{
    if (size == 0)
        return;
    const std::size_t part = data[0] % 64 + 1;
    for (std::size_t at = 1; at < size; at += part) {
        if (!take(data + at, std::min(part, size - at)))
            return;
    }
}

// The count of the process's open descriptors.
int openDescriptors();

// Stops the run as a finding when a reader broke a promise a fault would not show.
[[noreturn]] void broken(const char* promise);

} // namespace folvane::fuzz

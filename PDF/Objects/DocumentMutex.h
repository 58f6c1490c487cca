#pragma once

#include <atomic>
#include <mutex>

namespace pdf {

// A document's mutex, locked through a DocumentLock. It knows whether its document
// is a mark file: the holder of a source document's lock may take a mark file's,
// never the reverse (docs/locks.md).
class DocumentMutex : public std::mutex
{
public:
    // As the document is opened as a mark file, before other threads see it,
    // and again when a mark file is opened as the source, which it then is.
    void setMarkFile(bool markFile) { m_markFile = markFile; }
    bool isMarkFile() const { return m_markFile; }

private:
    std::atomic<bool> m_markFile{false};
};

} // namespace pdf

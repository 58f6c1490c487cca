#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "PDF/Objects/ScanStats.h"

#include <QByteArray>

#include <cstdint>
#include <mutex>
#include <string>

namespace pdf {

// One PDF document of an engine. Users that share a document between threads
// hold its mutex (through a DocumentLock) while they work with it.
class IPDFDocument
{
public:
    virtual ~IPDFDocument() = default;
    // "document_N", N given when the id is first asked for.
    virtual std::string getId() = 0;
    // The path by the file system's bytes (pathOf); empty for a new document.
    virtual std::string getFilename() const = 0;
    virtual std::uint64_t getPageCount() const = 0;
    // Throws std::runtime_error for an index at or beyond the page count.
    virtual IPDFPagePtr getPage(std::uint64_t index) = 0;
    virtual void insertPageAtIndex(const IPDFPagePtr& page, std::int32_t index) = 0;
    virtual void removePageAtIndex(std::uint64_t index) = 0;
    // Empty when the key or the information dictionary is absent.
    virtual std::string getValueFromInfoDictionary(const std::string& key) const = 0;
    // Empty when the document has no XMP metadata stream.
    virtual void readXMPData(QByteArray& xmp) const = 0;
    virtual IPDFDocumentColorManagerPtr getColorManager() = 0;
    // The PDF/X, PDF/A or PDF/E claim of the document, UTF-8; empty when none.
    virtual std::string pdfStandard() const = 0;
    // True once the engine had to repair the file to read it: what it reads
    // may lack parts of the original. The caller holds the document's mutex.
    virtual bool wasRepaired() const = 0;
    // How many objects the pages' resources and contents use that the repair
    // did not find, such as the fonts of a cut file's missing end; 0 for a
    // file read without repairing. The caller holds the document's mutex.
    virtual std::uint64_t missingObjects() const = 0;
    virtual std::mutex& getMutex() = 0;
    virtual bool isScanComplete() const = 0;
    virtual const ScanStats& getScanStats() const = 0;
    // Scans up to `count` more pages (all when negative); true when the scan is complete.
    virtual bool scanNextNPages(std::int32_t count) = 0;
};

} // namespace pdf

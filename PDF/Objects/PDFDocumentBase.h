#pragma once

#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Types/Geometry.h"

#include <atomic>
#include <vector>

namespace pdf {

// What both engines' documents share: the id, the lazily filled page-slot
// table, the document mutex and the page scan.
class PDFDocumentBase : public IPDFDocument
{
public:
    PDFDocumentBase();
    ~PDFDocumentBase() override;

    PDFDocumentBase(const PDFDocumentBase&) = delete;
    PDFDocumentBase& operator=(const PDFDocumentBase&) = delete;

    std::string getId() override;
    std::uint64_t getPageCount() const override;
    IPDFPagePtr getPage(std::uint64_t index) override;
    std::string pdfStandard() const override;
    // False and 0: an engine that repairs files says so in its own documents.
    bool wasRepaired() const override;
    std::uint64_t missingObjects() const override;
    std::mutex& getMutex() override;
    bool isScanComplete() const override;
    const ScanStats& getScanStats() const override;
    bool scanNextNPages(std::int32_t count) override;

    // Sizes the slot table: new slots are empty, pages beyond `count` are released.
    virtual void resetPagePlaceholders(std::uint64_t count);
    // Fills the empty slot with the engine's page object for that index.
    virtual void initializePagePointer(PDFPageBasePtr& slot, std::uint64_t index) = 0;

    // Classifies one page against the reference trim box.
    static void scanPage(std::uint64_t position, ScanStats& stats, const IPDFPageConstPtr& page,
                         const RectTemplate<double>& referenceTrimBox);

protected:
    // Opens an empty slot for a page inserted at index and renumbers the pages after it.
    void insertPagePointer(std::uint64_t index);
    // Drops the slot of a removed page and renumbers the pages after it.
    void removePagePointer(std::uint64_t index);

private:
    // Sets every page's index to its slot position.
    void renumberPages();

    static std::atomic<std::uint64_t> makeId;

    std::mutex m_mutex;
    std::once_flag m_idAssigned;
    std::string m_id;
    std::int32_t m_scanCounter = 0;
    ScanStats m_scanStats;
    std::vector<PDFPageBasePtr> m_pages;
};

} // namespace pdf

#pragma once

#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/PageEntry.h"

#include <array>
#include <optional>
#include <vector>

namespace pdf {

// One entry of a preprocessed page list: the wrapped source page with its own
// boxes and rotation. Document and index name the source page, so caches keyed
// by them treat every view of one source page as that page.
class PDFPageAdapter : public IPDFPage
{
public:
    // `rotation` in degrees, 0 to 359.
    PDFPageAdapter(IPDFPagePtr page, std::int32_t rotation, const std::array<RectTemplate<double>, 5>& boxes);

    IPDFDocument* getDocument() override;
    const IPDFDocument* getDocument() const override;
    void preload() const override;
    std::uint64_t getIndex() const override;
    RectTemplate<double> getBox(ePageBoxType type) const override;
    eRotation getRotation() const override;
    double getRastersWeight() const override;
    bool hasAnnotations() const override;
    // The source page this entry shows.
    const IPDFPagePtr& wrappedPage() const { return m_page; }

private:
    IPDFPagePtr m_page;
    std::int32_t m_rotation;
    std::array<RectTemplate<double>, 5> m_boxes;
};

// The read-only document the imposition works on: the source document seen
// through a preprocessed page list. A blank entry's page is null. Locking the
// view locks the source document; the background scan advances the source.
class PDFDocumentAdapter : public IPDFDocument
{
public:
    PDFDocumentAdapter(IPDFDocumentPtr source, const std::vector<preprocessor::PageEntry>& entries);

    IPDFDocumentPtr sourceDocument() const;

    std::string getId() override;
    std::string getFilename() const override;
    std::uint64_t getPageCount() const override;
    // Null for a blank entry; throws std::runtime_error outside the page range.
    IPDFPagePtr getPage(std::uint64_t index) override;
    void insertPageAtIndex(const IPDFPagePtr& page, std::int32_t index) override;
    void removePageAtIndex(std::uint64_t index) override;
    std::string getValueFromInfoDictionary(const std::string& key) const override;
    void readXMPData(QByteArray& xmp) const override;
    IPDFDocumentColorManagerPtr getColorManager() override;
    std::string pdfStandard() const override;
    bool wasRepaired() const override;
    std::uint64_t missingObjects() const override;
    std::mutex& getMutex() override;
    bool isScanComplete() const override;
    // The adapter's own pages, blank ones left out, positions counted in the
    // adapter; computed once the source scan is complete. Callers hold the lock.
    const ScanStats& getScanStats() const override;
    bool scanNextNPages(std::int32_t count) override;

private:
    IPDFDocumentPtr m_source;
    std::vector<IPDFPagePtr> m_pages;
    mutable std::optional<ScanStats> m_scanStats;
};

} // namespace pdf

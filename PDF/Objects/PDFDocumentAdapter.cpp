/*
 * Presents a source document as a fixed sequence of preprocessed pages without changing the
 * source. The constructor turns each entry into a page wrapper with its own rotation and boxes, or
 * into null for a blank page; page count and page lookup then go by that list. Metadata, scanning
 * and the mutex are the source's, while scan statistics are worked out anew for the listed pages
 * on first request.
 */
#include "PDF/Objects/PDFDocumentAdapter.h"

#include "PDF/Objects/PDFDocumentBase.h"
#include "PDF/Objects/PageBoxes.h"

#include <stdexcept>

namespace pdf {

namespace {

// Brings an angle into 0 to 359. The remainder keeps the sign of the angle in C++, so -90 gives
// -90 and then 270, while 450 gives 90.
std::int32_t normalisedRotation(std::int32_t angle)
{
    const std::int32_t rest = angle % 360;
    return rest < 0 ? rest + 360 : rest;
}

// The entry's boxes in the wrapped page's own units: a scaling step multiplied
// both the boxes and the scale.
std::array<RectTemplate<double>, 5> unscaledBoxes(const preprocessor::PageEntry& entry)
{
    // Works on a copy, as the entry keeps its scaled boxes. With scaleX 2, an x1 of 200 becomes
    // 100. Both scales must be non-zero.
    std::array<RectTemplate<double>, 5> boxes = entry.boxes;
    for (RectTemplate<double>& box : boxes) {
        box.x0 /= entry.scaleX;
        box.x1 /= entry.scaleX;
        box.y0 /= entry.scaleY;
        box.y1 /= entry.scaleY;
    }
    return boxes;
}

} // namespace

PDFPageAdapter::PDFPageAdapter(IPDFPagePtr page, std::int32_t rotation,
                               const std::array<RectTemplate<double>, 5>& boxes)
    : m_page(std::move(page))
    , m_rotation(rotation)
    , m_boxes(boxes)
{
}

IPDFDocument* PDFPageAdapter::getDocument()
{
    return m_page->getDocument();
}

const IPDFDocument* PDFPageAdapter::getDocument() const
{
    return m_page->getDocument();
}

void PDFPageAdapter::preload() const
{
    m_page->preload();
}

// The wrapped page's own index, which can differ from its position in the adapter when pages are
// reordered or blanks inserted.
std::uint64_t PDFPageAdapter::getIndex() const
{
    return m_page->getIndex();
}

RectTemplate<double> PDFPageAdapter::getBox(ePageBoxType type) const
{
    // The boxes are stored in the order of the enum's values; a type beyond the fifth makes at()
    // throw.
    return m_boxes.at(static_cast<std::size_t>(type));
}

eRotation PDFPageAdapter::getRotation() const
{
    return static_cast<eRotation>(m_rotation);
}

double PDFPageAdapter::getRastersWeight() const
{
    return m_page->getRastersWeight();
}

bool PDFPageAdapter::hasAnnotations() const
{
    return m_page->hasAnnotations();
}

PDFDocumentAdapter::PDFDocumentAdapter(IPDFDocumentPtr source, const std::vector<preprocessor::PageEntry>& entries)
    : m_source(std::move(source))
{
    m_pages.reserve(entries.size());
    for (const preprocessor::PageEntry& entry : entries) {
        if (entry.page == preprocessor::PageEntry::kBlankPage) {
            // Null keeps the blank's place, so that positions here match those of the entries.
            m_pages.push_back(nullptr);
            continue;
        }
        m_pages.push_back(std::make_shared<PDFPageAdapter>(m_source->getPage(std::uint64_t(entry.page)),
                                                           normalisedRotation(entry.angle), unscaledBoxes(entry)));
    }
}

IPDFDocumentPtr PDFDocumentAdapter::sourceDocument() const
{
    return m_source;
}

std::string PDFDocumentAdapter::getId()
{
    return m_source->getId();
}

std::string PDFDocumentAdapter::getFilename() const
{
    return m_source->getFilename();
}

std::uint64_t PDFDocumentAdapter::getPageCount() const
{
    return m_pages.size();
}

IPDFPagePtr PDFDocumentAdapter::getPage(std::uint64_t index)
{
    if (index >= m_pages.size())
        throw std::runtime_error("Requested page index is out of bounds");
    // Null for a blank page, so callers must check the result even for a valid index.
    return m_pages[index];
}

void PDFDocumentAdapter::insertPageAtIndex(const IPDFPagePtr&, std::int32_t)
{
    throw std::runtime_error("PDFDocumentAdapter is immutable.");
}

void PDFDocumentAdapter::removePageAtIndex(std::uint64_t)
{
    throw std::runtime_error("PDFDocumentAdapter is immutable.");
}

std::string PDFDocumentAdapter::getValueFromInfoDictionary(const std::string& key) const
{
    return m_source->getValueFromInfoDictionary(key);
}

void PDFDocumentAdapter::readXMPData(QByteArray& xmp) const
{
    m_source->readXMPData(xmp);
}

IPDFDocumentColorManagerPtr PDFDocumentAdapter::getColorManager()
{
    return m_source->getColorManager();
}

std::string PDFDocumentAdapter::pdfStandard() const
{
    return m_source->pdfStandard();
}

bool PDFDocumentAdapter::wasRepaired() const
{
    return m_source->wasRepaired();
}

std::uint64_t PDFDocumentAdapter::missingObjects() const
{
    return m_source->missingObjects();
}

// The wrappers read from the source's pages, so users of the adapter and of the source must
// exclude each other through the same mutex.
std::mutex& PDFDocumentAdapter::getMutex()
{
    return m_source->getMutex();
}

bool PDFDocumentAdapter::isScanComplete() const
{
    return m_source->isScanComplete();
}

const ScanStats& PDFDocumentAdapter::getScanStats() const
{
    if (!m_source->isScanComplete())
        throw std::runtime_error("PDFDocumentAdapter can not provide scan stats before PDF has finished scanning.");
    if (m_scanStats)
        return *m_scanStats;

    // Filled in a local and stored only at the end, so that an exception midway leaves no partial
    // result to be returned by the next call.
    ScanStats stats;
    if (!m_pages.empty()) {
        // A blank first page has no boxes to compare with, so the source's first page supplies the
        // reference instead.
        const IPDFPagePtr first = m_pages.front() ? m_pages.front() : m_source->getPage(0);
        const RectTemplate<double> reference = effectivePageBoxes(*first).first;
        // Pages are counted by their place in the adapter: with a page, a blank and a page,
        // positions 0 and 2 are scanned.
        for (std::uint64_t position = 0; position < m_pages.size(); ++position)
            if (m_pages[position])
                PDFDocumentBase::scanPage(position, stats, m_pages[position], reference);
    }
    m_scanStats = std::move(stats);
    return *m_scanStats;
}

bool PDFDocumentAdapter::scanNextNPages(std::int32_t count)
{
    return m_source->scanNextNPages(count);
}

} // namespace pdf

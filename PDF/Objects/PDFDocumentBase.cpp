/*
 * Keeps a table of page slots in which getPage fills an empty slot on demand through the engine's
 * initializePagePointer. Inserting or removing a slot renumbers the page objects already present,
 * so their indexes keep matching their positions. Scan progress is a counter held against the page
 * count. The methods here do not take the mutex that getMutex hands out.
 */
#include "PDF/Objects/PDFDocumentBase.h"

#include "PDF/Objects/PDFPageBase.h"

#include <stdexcept>

namespace pdf {

// Raised before use, so the first document asked for its id becomes document_1.
std::atomic<std::uint64_t> PDFDocumentBase::makeId{0};

PDFDocumentBase::PDFDocumentBase() = default;

PDFDocumentBase::~PDFDocumentBase()
{
    // Releases pages from last to first; the vector's own destructor promises no order.
    while (!m_pages.empty())
        m_pages.pop_back();
}

std::string PDFDocumentBase::getId()
{
    // The output stream asks for source ids from the writing thread while
    // others may hold the document, so the first assignment is guarded.
    std::call_once(m_idAssigned, [this] { m_id = "document_" + std::to_string(++makeId); });
    return m_id;
}

std::uint64_t PDFDocumentBase::getPageCount() const
{
    return m_pages.size();
}

IPDFPagePtr PDFDocumentBase::getPage(std::uint64_t index)
{
    if (index >= getPageCount())
        throw std::runtime_error("Requested page index is out of bounds");
    PDFPageBasePtr& slot = m_pages[index];
    if (!slot)
        initializePagePointer(slot, index);
    return slot;
}

std::mutex& PDFDocumentBase::getMutex()
{
    return m_mutex;
}

bool PDFDocumentBase::wasRepaired() const
{
    return false;
}

std::uint64_t PDFDocumentBase::missingObjects() const
{
    return 0;
}

bool PDFDocumentBase::isScanComplete() const
{
    // An empty document counts as scanned at once, since 0 >= 0.
    return std::int64_t(m_scanCounter) >= std::int64_t(getPageCount());
}

const ScanStats& PDFDocumentBase::getScanStats() const
{
    return m_scanStats;
}

void PDFDocumentBase::resetPagePlaceholders(std::uint64_t count)
{
    m_pages.resize(count);
}

void PDFDocumentBase::insertPagePointer(std::uint64_t index)
{
    if (index > getPageCount())
        throw std::runtime_error("Requested page index is out of bounds");
    // The new slot stays null until getPage asks for it.
    m_pages.insert(m_pages.begin() + std::ptrdiff_t(index), nullptr);
    renumberPages();
}

void PDFDocumentBase::removePagePointer(std::uint64_t index)
{
    if (index >= getPageCount())
        throw std::runtime_error("Requested page index is out of bounds");
    m_pages.erase(m_pages.begin() + std::ptrdiff_t(index));
    renumberPages();
}

void PDFDocumentBase::renumberPages()
{
    for (std::size_t position = 0; position < m_pages.size(); ++position) {
        // Empty slots are passed over; they receive their position when getPage fills them.
        if (m_pages[position])
            m_pages[position]->m_index = position;
    }
}

} // namespace pdf

/*
 * Ties a MuPDF document to the program's page objects. The loading constructors open a source,
 * build the page map from its page tree and then create and read the pages. Inserting or removing
 * a page changes the MuPDF document first, then rebuilds the map, and last shifts the page
 * objects, so that the three agree on the index of a page. Work that may make MuPDF report
 * something runs under a MessageScope, which directs the messages to the document concerned.
 */
#include "PDF/MuPDF/Document.h"

#include "PDF/MuPDF/DescriptorStream.h"
#include "PDF/MuPDF/DocumentFile.h"
#include "PDF/MuPDF/DocumentMetadata.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/MissingObjects.h"
#include "PDF/MuPDF/MuPDFDocumentColorManager.h"
#include "PDF/MuPDF/Page.h"
#include "PDF/MuPDF/PageTree.h"
#include "PDF/MuPDF/QtFileStream.h"
#include "PDF/MuPDF/QtMemoryStream.h"

#include <mupdf/pdf.h>

#include <stdexcept>

namespace mupdf {

namespace {

const char* const kUnnamed = "a new document";

} // namespace

Document::Document()
    : m_messages(std::make_unique<DocumentMessages>(kUnnamed))
    , m_document(createDocument())
{
    m_pageMap.build(getDocument());
}

Document::Document(const std::string& path)
    : m_messages(std::make_unique<DocumentMessages>(path))
    , m_filename(path)
{
    // Stays in force to the end of the constructor, so it also covers what the map and the pages
    // report while they are read.
    const MessageScope scope(messages());
    m_document = openDocument(std::make_unique<QtFileStream>(path, QIODevice::ReadOnly), path);
    m_pageMap.build(getDocument());
    resetPagePlaceholders(m_pageMap.count());
}

Document::Document(const QByteArray& data, const std::string& name)
    : m_messages(std::make_unique<DocumentMessages>(name))
    , m_filename(name)
{
    const MessageScope scope(messages());
    m_document = openDocument(std::make_unique<QtMemoryStream>(data), name);
    m_pageMap.build(getDocument());
    resetPagePlaceholders(m_pageMap.count());
}

Document::Document(int descriptor, const std::string& name)
    : m_messages(std::make_unique<DocumentMessages>(name))
    , m_filename(name)
{
    const MessageScope scope(messages());
    m_document = openDocument(std::make_unique<DescriptorStream>(descriptor, name), name);
    m_pageMap.build(getDocument());
    resetPagePlaceholders(m_pageMap.count());
}

// Calls the base class's reset because the override would read each page from the document; here
// the pages get the geometry the caller already knows.
Document::Document(DocumentHandle document, const std::vector<PageGeometry>& pages)
    : m_messages(std::make_unique<DocumentMessages>(kUnnamed))
    , m_document(std::move(document))
{
    m_pageMap.build(getDocument());
    // Checked before pages are made, as the loop below pairs them by index: three pages with two
    // geometries are refused.
    if (m_pageMap.count() != pages.size())
        throw std::invalid_argument("The pages' geometry does not fit the document's page count.");
    PDFDocumentBase::resetPagePlaceholders(pages.size());
    for (std::uint64_t index = 0; index < pages.size(); ++index)
        std::static_pointer_cast<Page>(getPage(index))->initialize(pages[index]);
}

Document::~Document()
{
    // The colour manager and the pages were made with a pointer or reference to this document, so
    // they are let go while m_document still exists. Left to the base class, the pages would go
    // only after it.
    m_colorManager.reset();
    PDFDocumentBase::resetPagePlaceholders(0);
}

pdf_obj* Document::pageDictionary(std::uint64_t index) const
{
    return m_pageMap.page(index);
}

std::string Document::getFilename() const
{
    return m_filename;
}

void Document::insertPageAtIndex(const pdf::IPDFPagePtr& page, std::int32_t index)
{
    // The page's own type does not matter, only that its document is of this class; a page without
    // a document is refused too.
    auto* source = dynamic_cast<Document*>(page->getDocument());
    if (!source)
        throw std::invalid_argument("Only pages of MuPDF documents can be inserted into a MuPDF document.");
    // The import reads from the source, so messages about its content belong to the source and not
    // to this document.
    const MessageScope scope(source->messages());
    // If this throws, the map and the page objects have not been touched yet.
    importPage(getDocument(), index, source->getDocument(), page->getIndex());
    m_pageMap.build(getDocument());
    // The new page's object reads its page when first used.
    insertPagePointer(std::uint64_t(index));
}

void Document::removePageAtIndex(std::uint64_t index)
{
    deletePage(getDocument(), index);
    // Positions after the removed page have moved down by one, so the old map would give the wrong
    // dictionaries.
    m_pageMap.build(getDocument());
    removePagePointer(index);
}

std::string Document::getValueFromInfoDictionary(const std::string& key) const
{
    return infoValue(getDocument(), key.c_str());
}

void Document::readXMPData(QByteArray& xmp) const
{
    mupdf::readXMPData(getDocument(), xmp);
}

pdf::IPDFDocumentColorManagerPtr Document::getColorManager()
{
    // Asked for from worker threads, with or without the document's lock: the
    // manager reads nothing until asked for its colours. The first manager
    // published is kept.
    pdf::IPDFDocumentColorManagerPtr existing = std::atomic_load(&m_colorManager);
    if (existing)
        return existing;
    const pdf::IPDFDocumentColorManagerPtr made = std::make_shared<MuPDFDocumentColorManager>(*this);
    // When two threads both find no manager, each makes one and the first exchange wins. The
    // second fails, which loads the winner into existing, and the loser's own manager is dropped.
    if (std::atomic_compare_exchange_strong(&m_colorManager, &existing, made))
        return made;
    return existing;
}

bool Document::wasRepaired() const
{
    pdf_document* document = getDocument();
    return guarded([&](fz_context* ctx) { return pdf_was_repaired(ctx, document) != 0; });
}

std::uint64_t Document::missingObjects() const
{
    // Only a repair leaves a link without its object; a whole file is not walked.
    if (!wasRepaired())
        return 0;
    const MessageScope scope(messages());
    return countMissingObjects(getDocument(), m_pageMap);
}

void Document::resetPagePlaceholders(std::uint64_t count)
{
    PDFDocumentBase::resetPagePlaceholders(count);
    // getPage creates the object through initializePagePointer, which makes a Page, so the static
    // cast holds. A page that cannot be read ends the loop with its exception.
    for (std::uint64_t index = 0; index < count; ++index)
        std::static_pointer_cast<Page>(getPage(index))->initialize();
}

void Document::initializePagePointer(pdf::PDFPageBasePtr& slot, std::uint64_t index)
{
    // The page gets a plain pointer and no share in the document's ownership.
    slot = std::make_shared<Page>(this, index);
}

void Document::saveToFile(const std::string& path)
{
    saveDocument(getDocument(), path);
}

} // namespace mupdf

/*
 * Answers questions about the current job by asking the source manager and the service hooks
 * afresh on each call. The document questions share one lookup that throws when nothing is open,
 * while the sheet questions fall back to fixed values when no hook is set. A page is fetched only
 * after its document's mutex is taken, and the lock travels to the caller together with the page.
 */
#include "PDF/Objects/Info.h"

#include "PDF/Objects/DocumentPath.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/PDFDocumentAdapter.h"
#include "PDF/Objects/PageBoxes.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"

#include <stdexcept>

namespace pdf {

namespace {

IPDFDocumentPtr currentDocument()
{
    const std::shared_ptr<SourceManager> sources = Services::sourceManager();
    return sources ? sources->document() : nullptr;
}

IPDFDocumentPtr requireDocument()
{
    IPDFDocumentPtr document = currentDocument();
    if (!document)
        throw std::logic_error("No source document is open.");
    return document;
}

} // namespace

bool Info::hasDocument() const
{
    return currentDocument() != nullptr;
}

QString Info::documentFilename() const
{
    return pathOf(*requireDocument());
}

std::uint64_t Info::pageCount() const
{
    return requireDocument()->getPageCount();
}

SizeTemplate<double> Info::sheetSize() const
{
    const auto& sheetSize = ServiceHooks::instance().sheetSize;
    return sheetSize ? sheetSize() : SizeTemplate<double>{-1, -1};
}

int Info::sheetsCount() const
{
    const auto& sheetsCount = ServiceHooks::instance().sheetsCount;
    return sheetsCount ? sheetsCount() : 0;
}

Info::LockedPage Info::getSourcePage(std::uint64_t index) const
{
    const IPDFDocumentPtr document = requireDocument();
    LockedPage locked;
    locked.lock = DocumentLock::acquire(document->getMutex(), "Info::getSourcePage()");
    locked.page = document->getPage(index);
    return locked;
}

Info::LockedPage Info::getSourceReferencePage(std::uint64_t index) const
{
    LockedPage locked = getSourcePage(index);
    if (locked.page)
        return locked;
    // A preprocessed view hands out its source's own mutex, so this lock has to go before the
    // source is locked below. A std::mutex is not recursive: keeping the lock would make the
    // thread wait for itself.
    locked.lock.reset();

    const auto view = std::dynamic_pointer_cast<PDFDocumentAdapter>(currentDocument());
    if (!view)
        throw std::runtime_error("Source page[0] doesn't exists and the document isn't adapter.");
    const IPDFDocumentPtr source = view->sourceDocument();
    locked.lock = DocumentLock::acquire(source->getMutex(), "Info::getSourceReferencePage()");
    locked.page = source->getPage(0);
    return locked;
}

Info::LockedPage Info::getReferencePage() const
{
    return getSourceReferencePage(0);
}

SizeTemplate<double> Info::referencePageSize() const
{
    // Kept in a local so that the lock lasts until the box has been read.
    const LockedPage reference = getReferencePage();
    const RectTemplate<double> trim = rotatedPageBox(*reference.page, ePageBoxType::TrimBox);
    return {trim.width(), trim.height()};
}

} // namespace pdf

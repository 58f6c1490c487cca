/*
 * Wraps a host document as an object the registry can hand out by handle. Either constructor
 * leaves the object with one reference to the document, which the destructor gives back. Callers
 * count pages from zero, and the methods translate that into the host's page numbers, where a new
 * page goes after an existing one. Some host calls run inside runReportingRaise with their own
 * error text; a raise from the others goes to whatever frame the caller has set up.
 */
#include "plugin/VozaruzArorary/AcrobatDocument.h"

#include "plugin/AcrobatAPI/PathNames.h"
#include "plugin/AcrobatAPI/Release.h"
#include "plugin/AcrobatAPI/Text.h"
#include "plugin/AcrobatColor/ColorManager.h"
#include "plugin/HostFrame.h"
#include "plugin/VozaruzArorary/PageConverter.h"
#include "plugin/sdk/PICalls.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace acrobat {
namespace {

using toolbox::error::event;

// A host page number; an index past any page number stays past every page.
PDPageNumber pageNumber(std::size_t index)
{
    // Limited before the cast: 4294967296 converted straight to a 32-bit number would become 0,
    // the first page.
    return PDPageNumber(std::min<std::size_t>(index, std::numeric_limits<PDPageNumber>::max()));
}

bool endsWithTmp(const std::string& path)
{
    static const std::string tmp = ".tmp";
    // The length is tested first because the subtraction would wrap for a path shorter than the
    // suffix. The comparison is case-sensitive, so "a.TMP" does not match.
    return path.size() >= tmp.size() && path.compare(path.size() - tmp.size(), tmp.size(), tmp) == 0;
}

} // namespace

AcrobatDocument::AcrobatDocument(const AcrobatHandle& handle, PDDoc document)
    : AcrobatManageable(handle)
    , m_document(document)
{
    // Takes a reference of its own, so the caller's stays the caller's to release.
    PDDocAcquire(m_document);
}

AcrobatDocument::AcrobatDocument(const AcrobatHandle& handle, const std::string& title)
    : AcrobatManageable(handle)
    , m_title(title)
{
    runReportingRaise(
        [this] { m_document = PDDocCreate(); }, "Failed to create PDDoc",
        toolbox::error::caller("acrobat::AcrobatDocument::AcrobatDocument(const AcrobatHandle &, const std::string &)",
                               std::this_thread::get_id()),
        event::show);
}

// With the host gone there is nothing left to release.
AcrobatDocument::~AcrobatDocument()
{
    if (m_document)
        releaseInDestructor([this] {
            runReportingRaise([this] { PDDocRelease(m_document); }, "Failed to release document",
                              toolbox::error::caller("virtual acrobat::AcrobatDocument::~AcrobatDocument()",
                                                     std::this_thread::get_id()),
                              event::show);
        });
}

// Built on first use and shared from then on. There is no lock, so calls must not overlap.
std::shared_ptr<ColorManager> AcrobatDocument::colorManager() const
{
    if (!m_colorManager)
        m_colorManager = std::make_shared<ColorManager>(m_document);
    return m_colorManager;
}

void AcrobatDocument::openInAcrobat()
{
    const text::HostText title(m_title);
    runReportingRaise(
        [&] {
            // A further reference for the opened document, apart from the one the destructor
            // releases.
            PDDocAcquire(m_document);
            AVDocOpenFromPDDocWithTitle(m_document, title.text());
        },
        "Failed to open document in Acrobat",
        toolbox::error::caller("void acrobat::AcrobatDocument::openInAcrobat()", std::this_thread::get_id()),
        event::show);
}

AcrobatPagePtr AcrobatDocument::createPage(const fvpipe::Rect& mediaBox, int afterIndex)
{
    // With 3 pages, afterIndex 0 puts the new page at index 1; -1, or a document without pages,
    // puts it at the front.
    const PDPageNumber after = afterIndex == -1 || PDDocGetNumPages(m_document) == 0 ? PDBeforeFirstPage : afterIndex;
    const PDPage page = PDDocCreatePage(m_document, after, converter::transform(mediaBox));
    return std::make_shared<AcrobatPage>(std::make_shared<pd::page>(page, false));
}

AcrobatPagePtr AcrobatDocument::getPageAtIndex(std::size_t index)
{
    // Checked before a page is acquired, so the throw leaves no page reference behind. An empty
    // document refuses index 0 too.
    if (index >= getPagesCount())
        throw std::runtime_error("Requested page index is out of bounds.");
    const PDPage page = PDDocAcquirePage(m_document, pageNumber(index));
    return std::make_shared<AcrobatPage>(std::make_shared<pd::page>(page, false));
}

void AcrobatDocument::insertPageAtIndex(const AcrobatPagePtr& page, int atIndex)
{
    // The host inserts by source document and page number, so both are read from the page first.
    const PDPage source = page->pageObject()->pdPage();
    const PDDoc sourceDocument = PDPageGetDoc(source);
    const PDPageNumber sourceNumber = PDPageGetNumber(source);
    runReportingRaise(
        [&] {
            // atIndex is the place the page will have: 2 means after page 1, while 0 or less means
            // the front.
            const PDPageNumber after =
                atIndex <= 0 || PDDocGetNumPages(m_document) == 0 ? PDBeforeFirstPage : atIndex - 1;
            PDDocInsertPages(m_document, after, sourceDocument, sourceNumber, 1, PDInsertAll, nullptr, nullptr, nullptr,
                             nullptr);
        },
        "Failed to insert page",
        toolbox::error::caller("void acrobat::AcrobatDocument::insertPageAtIndex(AcrobatPagePtr, int)",
                               std::this_thread::get_id()),
        event::show);
}

void AcrobatDocument::removePageAtIndex(std::size_t index)
{
    runReportingRaise(
        [&] { PDDocDeletePages(m_document, pageNumber(index), pageNumber(index), nullptr, nullptr); },
        "Failed to remove page",
        toolbox::error::caller("void acrobat::AcrobatDocument::removePageAtIndex(size_t)", std::this_thread::get_id()),
        event::show);
}

std::string AcrobatDocument::getFilePath() const
{
    const ASFile file = PDDocGetFile(m_document);
    const std::string path = path::PathName(ASFileGetFileSys(file), ASFileAcquirePathName(file)).text();
    // A document stored in a ".tmp" file counts as having no path: "/work/a.tmp" gives an empty
    // string.
    return endsWithTmp(path) ? std::string() : path;
}

std::size_t AcrobatDocument::getPagesCount() const
{
    // A negative count becomes 0 before the cast; as an unsigned number it would be huge and
    // defeat the bounds check in getPageAtIndex.
    return std::size_t(std::max<PDPageNumber>(PDDocGetNumPages(m_document), 0));
}

std::string AcrobatDocument::getXMPData() const
{
    return text::HostText::adopting(PDDocGetXAPMetadata(m_document)).utf8();
}

std::string AcrobatDocument::getValueFromInfo(const std::string& key) const
{
    // The host writes through the text pointer, so const here covers only the wrapper.
    const text::HostText value;
    const text::HostText name(key);
    PDDocGetInfoASText(m_document, name.text(), value.text());
    return value.utf8();
}

CosDoc AcrobatDocument::getCosDoc() const
{
    return PDDocGetCosDoc(m_document);
}

std::shared_ptr<cos::dictionary> AcrobatDocument::catalog() const
{
    return std::make_shared<cos::dictionary>(CosDocGetRoot(getCosDoc()), true);
}

bool AcrobatDocument::canBeCopied() const
{
    return pagesMayBeCopied(m_document);
}

bool pagesMayBeCopied(PDDoc document)
{
    // Only a plain grant counts; any other answer from the host means no.
    return PDDocPermRequest(document, PDPermReqObjPage, PDPermReqOprCopy, nullptr) == PDPermReqGranted;
}

} // namespace acrobat

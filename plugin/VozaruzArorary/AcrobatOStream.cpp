/*
 * Assembles the output document page by page: beginPage sets the current page, setBox and addPage
 * work on it, endPage lets go of it and finalize hands the document over. The page requests pass
 * through openPage, which throws when the stream is finalised or has no current page. Placing a
 * source page goes through m_inputs, where the clone map and group states of a source are kept
 * under its handle, so that later placements reuse the copies made earlier. Until finalize has
 * succeeded the stream is responsible for unregistering its output.
 */
#include "plugin/VozaruzArorary/AcrobatOStream.h"

#include "plugin/AcrobatAPI/CosArray.h"
#include "plugin/AcrobatAPI/PDEObject.h"
#include "plugin/HostFrame.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "plugin/VozaruzArorary/PageConverter.h"
#include "plugin/sdk/PICalls.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace acrobat {
namespace {

// Paint operation of the clip path: filled both ways and stroked, of which a
// clip takes the even-odd rule.
constexpr PDEPathOpFlags kClipPaintOp = kPDEStroke | kPDEFill | kPDEEoFill;

// The closed polygon as path data: a move to the first point, lines to the
// others, the close; only the close for no points.
std::vector<ASInt32> clipPathData(const google::protobuf::RepeatedPtrField<fvpipe::Point>& points)
{
    std::vector<ASInt32> data;
    for (const fvpipe::Point& point : points) {
        // An empty vector marks the first point. Four points give 4 × 3 + 1 = 13 values: one move,
        // three lines, each with its x and y, and the close.
        data.push_back(static_cast<ASInt32>(data.empty() ? kPDEMoveTo : kPDELineTo));
        data.push_back(FloatToASFixed(point.x()));
        data.push_back(FloatToASFixed(point.y()));
    }
    data.push_back(static_cast<ASInt32>(kPDEClosePath));
    return data;
}

// Enters the object number of every element of the array in states.
void readGroupStates(const std::shared_ptr<cos::array>& groups, bool on, std::map<std::uint32_t, bool>& states)
{
    // A source without optional content, or without this list, has no array here and adds no
    // states.
    if (!groups)
        return;
    for (int i = 0; i < groups->size(); ++i) {
        // The number is the key, so an element that has none (0) is left out.
        const std::uint32_t number = cos::object(groups->cosObjAt(i), true).cosId();
        if (number != 0)
            states[number] = on;
    }
}

} // namespace

// The form maker is built from the output's CosDoc, so m_document must stay declared before
// m_formMaker.
AcrobatOStream::AcrobatOStream(const AcrobatHandle& handle, const std::string& title)
    : AcrobatManageable(handle)
    , m_document(AcrobatFactory::instance().newDocument(title))
    , m_formMaker(std::make_shared<XObjectFormMakerProduction>(m_document->getCosDoc()))
{
}

// The application may have freed the output itself; a destructor must not
// throw for that.
AcrobatOStream::~AcrobatOStream()
{
    AcrobatFactory& registry = AcrobatFactory::instance();
    // This drops only the registry's share; the document itself goes with m_document unless
    // someone else still holds it. After the registry's own finalize nothing is registered and the
    // step is skipped.
    if (!m_finalized && registry.isRegistered(m_document->handle()))
        registry.freeManageable<AcrobatDocument>(m_document->handle());
}

void AcrobatOStream::requireNotFinalized() const
{
    if (m_finalized)
        throw std::runtime_error("AcrobatOStream: trying to access finalized stream.");
}

const AcrobatPage& AcrobatOStream::openPage(const char* operation) const
{
    requireNotFinalized();
    if (!m_currentPage)
        throw std::runtime_error(std::string("AcrobatOStream: ") + operation + " called without prior beginPage call");
    return *m_currentPage;
}

// A page still open is simply no longer current.
void AcrobatOStream::beginPage(const fvpipe::Rect& mediaBox, fvpipe::eRotation rotation)
{
    requireNotFinalized();
    // The count less one is the last page's index: -1 for an empty output, which makes the page
    // the first, and 2 when there are three pages.
    m_currentPage = m_document->createPage(mediaBox, PDDocGetNumPages(m_document->getPDDoc()) - 1);
    m_currentPage->setRotation(rotation);
}

void AcrobatOStream::setBox(fvpipe::eBoxType type, const fvpipe::Rect& rect)
{
    // Called for its checks alone: it returns a const page, so the change goes through
    // m_currentPage.
    openPage("setBox");
    m_currentPage->setBox(type, rect);
}

// The reference stays valid while further sources are added, since inserting into a std::map moves
// no entry. The states are read once per handle; the same document under two handles gets two
// entries.
AcrobatOStream::sInputDocument& AcrobatOStream::fetchDocumentInput(const AcrobatHandle& source)
{
    const auto known = m_inputs.find(source);
    if (known != m_inputs.end())
        return known->second;
    const auto catalog = AcrobatFactory::instance().requireManageable<AcrobatDocument>(source)->catalog();
    sInputDocument input;
    readGroupStates(catalog->objectForKeyPath<cos::array>({"OCProperties", "D", "ON"}), true, input.ocgStates);
    // OFF is read after ON, so a group in both lists ends as off.
    readGroupStates(catalog->objectForKeyPath<cos::array>({"OCProperties", "D", "OFF"}), false, input.ocgStates);
    return m_inputs.emplace(source, std::move(input)).first->second;
}

// The form's entry replaces any the clone made for the page object itself.
std::uint32_t AcrobatOStream::fetchXFormObjectForPage(const fvpipe::PageParams& params)
{
    const AcrobatHandle& source = params.page().dochandle();
    const AcrobatPagePtr page =
        AcrobatFactory::instance().requireManageable<AcrobatDocument>(source)->getPageAtIndex(params.page().index());
    sInputDocument& input = fetchDocumentInput(source);
    const std::uint32_t pageNumber = page->pageObject()->asCos()->cosId();
    const auto made = input.clonedIds.find(pageNumber);
    if (made != input.clonedIds.end())
        return made->second;
    // The maker works with the source's shared clone map, so resources common to several of its
    // pages are copied once.
    const std::uint32_t form = m_formMaker->makeXFormFromPage(page, input.clonedIds);
    input.clonedIds[pageNumber] = form;
    return form;
}

void AcrobatOStream::addPage(const fvpipe::PageParams& params)
{
    const PDPage page = openPage("addPage").pageObject()->pdPage();
    const pd::pageContent acquired(page, gExtensionID);
    // Declared outside the lambda, these are destroyed when the function returns, whether or not a
    // host call failed, and before the acquired content.
    std::optional<pde::object> form;
    std::optional<pde::object> clip;
    std::optional<pde::object> path;
    runReportingRaise(
        [&] {
            const std::uint32_t number = fetchXFormObjectForPage(params);
            const CosObj xobject = CosDocGetObjByID(m_document->getCosDoc(), number);
            const CosObj resources = CosDictGetKeyString(xobject, cos::constants::resources);
            const ASDoubleMatrix matrix = converter::ex::transform(params.transform());
            form.emplace(PDEFormCreateFromCosObjEx(&xobject, &resources, &matrix), false);

            const std::vector<ASInt32> data = clipPathData(params.clippath());
            path.emplace(PDEPathCreate(), false);
            PDEPathSetPaintOp(*path, kClipPaintOp);
            // The host wants the size in bytes, not in values.
            PDEPathSetData(*path, data.data(), ASUns32(data.size() * sizeof(ASInt32)));
            clip.emplace(PDEClipCreate(), false);
            PDEClipAddElem(*clip, kPDEBeforeFirst, *path);
            PDEElementSetClip(*form, *clip);

            // The form is complete with matrix and clip before it joins the content, so a failure
            // up to here leaves the page untouched. The page takes the change only with
            // PDPageSetPDEContent, under the client id the content was acquired with.
            PDEContentAddElem(acquired.content(), kPDEAfterLast, *form);
            PDPageSetPDEContent(page, gExtensionID);
            PDPageNotifyContentsDidChange(page);
        },
        "Failed to add page",
        toolbox::error::caller("void acrobat::AcrobatOStream::addPage(const fvpipe::PageParams &)",
                               std::this_thread::get_id()),
        toolbox::error::event::show);
}

void AcrobatOStream::endPage()
{
    // Drawing requests throw from here until the next beginPage. Calling this with no page open
    // changes nothing.
    m_currentPage.reset();
}

std::shared_ptr<AcrobatDocument> AcrobatOStream::finalize()
{
    requireNotFinalized();
    // Done before the flag is set: should it throw, the stream still counts as open and its
    // destructor unregisters the output.
    copyOCGpropertiesFromSources();
    m_finalized = true;
    return m_document;
}

} // namespace acrobat

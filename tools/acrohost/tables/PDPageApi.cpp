/*
 * Serves plug-ins that hold a page handle: counts references to the page, reports its document and
 * number, reads and changes its boxes and rotation, and hands out its Cos objects. Calls resolve
 * the handle through the shared host state to a page record, and from there to its document where
 * they need it. Each page record holds one reference to its document, taken in acquirePage and
 * given back when the last PDPageRelease removes the record. Changes go straight into the page's
 * dictionary.
 */
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/PageAttributes.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/content/EditedContents.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/document/PageBoxes.h"
#include "tools/acrohost/document/Pages.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

namespace acrohost {

PDPage acquirePage(HostDocument& document, pdf_obj* pageObject)
{
    auto page = std::make_unique<HostPage>();
    page->document = pdDocOf(document);
    // The record takes its own MuPDF reference, so the dictionary stays alive when the caller
    // drops pageObject.
    page->object.reset(mupdf::guarded([&](fz_context* ctx) { return pdf_keep_obj(ctx, pageObject); }));
    page->cosObj = cosHandleOfResolved(document, pageObject);
    const PDPage handle = hostState().pages.add(std::move(page));
    // Counted last, so that a throw in a step above leaves the document's count as it was.
    // PDPageRelease undoes this step.
    ++document.references;
    return handle;
}

// Does not write edited contents first, unlike PDPageGetCosObj. PDPageAcquirePDEContent relies on
// this to look up a page's content by its id without causing a write.
CosObj pageCosObj(PDPage page)
{
    return hostState().pages.get(page).cosObj;
}

CosObj pageCosResources(PDPage page)
{
    HostPage& held = hostState().pages.get(page);
    pdf_obj* resources = mupdf::api::getMutablePageAttr(held.object.get(), "Resources");
    return resources ? cosHandleOfResolved(documentOf(held.document), resources) : CosObj{0};
}

} // namespace acrohost

namespace acrohost::api {
namespace {

// Both members refer to records kept by the host state, so a Page must not outlive the call that
// made it.
struct Page
{
    HostPage& page;
    HostDocument& document;
};

Page pageOf(PDPage handle)
{
    HostPage& page = hostState().pages.get(handle);
    return {page, documentOf(page.document)};
}

std::string requireBoxName(ASAtom boxName)
{
    // PDPageSetBox uses this text as a dictionary key, so the check keeps other page entries from
    // being overwritten.
    const std::string name = hostState().atoms.text(boxName);
    if (!isPageBoxName(name))
        throw Failure("Unknown page box " + name + ".");
    return name;
}

} // namespace

void PDPageAcquire(PDPage page)
{
    ++hostState().pages.get(page).references;
}

void PDPageRelease(PDPage page)
{
    HostPage& held = hostState().pages.get(page);
    if (--held.references > 0)
        return;
    // Copied out because held must not be read once take has removed the record.
    const PDDoc document = held.document;
    hostState().pages.take(page);
    releaseDocument(document);
}

PDDoc PDPageGetDoc(PDPage page)
{
    return pageOf(page).page.document;
}

PDPageNumber PDPageGetNumber(PDPage page)
{
    const Page p = pageOf(page);
    pdf_document* pdf = p.document.pdf();
    pdf_obj* object = p.page.object.get();
    const int number = mupdf::guarded([&](fz_context* ctx) { return pdf_lookup_page_number(ctx, pdf, object); });
    if (number < 0)
        throw Failure("The page is no longer part of its document.");
    return number;
}

void PDPageGetBox(PDPage page, ASAtom boxName, ASFixedRect* box)
{
    const Page p = pageOf(page);
    const std::string name = requireBoxName(boxName);
    if (!box)
        throw Failure("No rectangle to put the page box in.");
    // The rectangle is filled as left, top, right, bottom, hence y1 before y0: y0 = 0 and y1 = 792
    // give top 792 and bottom 0.
    const pdf::RectTemplate<double> value = pageBox(p.page.object.get(), name);
    *box = {FloatToASFixed(value.x0), FloatToASFixed(value.y1), FloatToASFixed(value.x1), FloatToASFixed(value.y0)};
}

void PDPageSetBox(PDPage page, ASAtom boxName, ASFixedRect box)
{
    const Page p = pageOf(page);
    const std::string name = requireBoxName(boxName);
    const float left = ASFixedToFloat(box.left);
    const float right = ASFixedToFloat(box.right);
    const float bottom = ASFixedToFloat(box.bottom);
    const float top = ASFixedToFloat(box.top);
    // Swapped edges are put in order: left 612 and right 0 become x0 = 0 and x1 = 612.
    const fz_rect rect{std::min(left, right), std::min(bottom, top), std::max(left, right), std::max(bottom, top)};
    pdf_obj* object = p.page.object.get();
    pdf_document* pdf = p.document.pdf();
    mupdf::guarded(
        [&](fz_context* ctx) { pdf_dict_puts_drop(ctx, object, name.c_str(), pdf_new_rect(ctx, pdf, rect)); });
}

// As the page (or the page tree above it) states it, in [0, 360).
PDRotate PDPageGetRotate(PDPage page)
{
    const Page p = pageOf(page);
    pdf_obj* rotate = mupdf::api::getMutablePageAttr(p.page.object.get(), "Rotate");
    const std::int64_t stated = mupdf::guarded([&](fz_context* ctx) { return pdf_to_int64(ctx, rotate); });
    // The remainder keeps the sign of the stated value, so -90 stays -90 and becomes 270 below,
    // while 450 gives 90.
    const std::int64_t reduced = stated % 360;
    return static_cast<PDRotate>(reduced < 0 ? reduced + 360 : reduced);
}

void PDPageSetRotate(PDPage page, PDRotate angle)
{
    const Page p = pageOf(page);
    if (angle % 90 != 0)
        throw Failure("A page rotation must be a multiple of 90 degrees.");
    // Adding 360 before the second remainder makes negative angles positive: -450 gives -90, then
    // 270.
    const int reduced = (angle % 360 + 360) % 360;
    pdf_obj* object = p.page.object.get();
    mupdf::guarded([&](fz_context* ctx) { pdf_dict_put_int(ctx, object, PDF_NAME(Rotate), reduced); });
}

// A plug-in reading the page's Cos objects finds the edited contents written.
CosObj PDPageGetCosObj(PDPage page)
{
    writeEditedContents(pageOf(page).document);
    return pageCosObj(page);
}

CosObj PDPageGetCosResources(PDPage page)
{
    writeEditedContents(pageOf(page).document);
    return pageCosResources(page);
}

// The headless viewer has no view of the page to redraw.
void PDPageNotifyContentsDidChange(PDPage page)
{
    // Just the lookup runs, so a bad handle is treated here as in the other page calls.
    pageOf(page);
}

} // namespace acrohost::api

/*
 * Gives plug-ins the content of a page and counts how often it was acquired. The first acquire
 * builds a content from the page's Contents and resources and keeps it in the host state; later
 * ones raise the count and return the same content. Each release lowers the count, and the one
 * that reaches zero drops the content.
 */
#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/Api.h"
#include "tools/acrohost/ContentReading.h"
#include "tools/acrohost/CosHandles.h"
#include "tools/acrohost/Documents.h"
#include "tools/acrohost/HostState.h"

#include <mupdf/pdf.h>

namespace acrohost::api {
namespace {

CosObj contentsOf(PDPage page)
{
    const HostPage& held = hostState().pages.get(page);
    pdf_obj* dictionary = held.object.get();
    pdf_obj* contents =
        mupdf::guarded([&](fz_context* ctx) { return pdf_dict_get(ctx, dictionary, PDF_NAME(Contents)); });
    return cosHandle(documentOf(held.document), contents);
}

} // namespace

// Every caller gets the one content of the page; which plug-in asks makes no
// difference.
PDEContent PDPageAcquirePDEContent(PDPage page, ASExtension)
{
    HostState& state = hostState();
    // The key is the id of the page's Cos object, so two page handles with the same Cos object
    // share one content.
    const ASUns64 key = PDPageGetCosObj(page).id;
    const auto acquired = state.pageContents.find(key);
    if (acquired != state.pageContents.end()) {
        ++acquired->second.acquisitions;
        return acquired->second.content;
    }
    // The form path is empty because a page's content lies in no form.
    const PDEContent content = contentFromCos(contentsOf(page), PDPageGetCosResources(page), {});
    state.pageContents.emplace(key, AcquiredPageContent{content});
    return content;
}

ASBool PDPageReleasePDEContent(PDPage page, ASExtension)
{
    HostState& state = hostState();
    const auto acquired = state.pageContents.find(PDPageGetCosObj(page).id);
    if (acquired == state.pageContents.end())
        throw Failure("The page's content is not acquired.");
    if (--acquired->second.acquisitions == 0) {
        // Copied out first, because erasing the entry ends the iterator.
        const PDEContent content = acquired->second.content;
        state.pageContents.erase(acquired);
        state.pde.release(content);
    }
    return true;
}

} // namespace acrohost::api

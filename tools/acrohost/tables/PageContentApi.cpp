#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/content/ContentReading.h"
#include "tools/acrohost/content/EditedContents.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/document/Pages.h"
#include "tools/acrohost/tables/Api.h"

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
// difference. An edited content not yet written is handed out as it stands.
PDEContent PDPageAcquirePDEContent(PDPage page, ASExtension)
{
    HostState& state = hostState();
    const ASUns64 key = pageCosObj(page).id;
    const auto acquired = state.pageContents.find(key);
    if (acquired != state.pageContents.end()) {
        ++acquired->second.acquisitions;
        return acquired->second.content;
    }
    const PDEContent content = contentFromCos(contentsOf(page), pageCosResources(page), {});
    state.pageContents.emplace(key, AcquiredPageContent{content});
    return content;
}

// An edited content outlives its last acquisition until it is written.
ASBool PDPageReleasePDEContent(PDPage page, ASExtension)
{
    HostState& state = hostState();
    const auto acquired = state.pageContents.find(pageCosObj(page).id);
    if (acquired == state.pageContents.end() || acquired->second.acquisitions == 0)
        throw Failure("The page's content is not acquired.");
    --acquired->second.acquisitions;
    forgetUnheldContent(acquired->first);
    return true;
}

void PDPageSetPDEContent(PDPage page, ASExtension)
{
    setEditedContent(page);
}

} // namespace acrohost::api

/*
 * Opens, creates and closes documents, hands out their pages and changes their page lists. Calls
 * first find the host document behind the handle, check page numbers against the current count and
 * only then work on the MuPDF document. Page numbers start at 0, and insertions name the page they
 * come after. Calls that change the page tree first tell the host document through
 * pagesMayHaveChanged. Documents are reference counted, with acquire on one side and release or
 * close on the other.
 */
#include "PDF/MuPDF/DocumentFile.h"
#include "PDF/MuPDF/DocumentMetadata.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/PageTree.h"
#include "tools/acrohost/FileSystem.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/content/EditedContents.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/document/Pages.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

#include <QCoreApplication>
#include <QDir>

#include <limits>

namespace acrohost::api {
namespace {

// New documents stand for a temporary file, as the editor's do.
std::string newDocumentPath()
{
    // The process id keeps names of different processes apart, the counter those within one:
    // process 412 gives acrohost-412-1.tmp, then acrohost-412-2.tmp. Only the name is made here,
    // not a file.
    static int created = 0;
    const QString name = QString("acrohost-%1-%2.tmp").arg(QCoreApplication::applicationPid()).arg(++created);
    return QDir::temp().filePath(name).toStdString();
}

PDPageNumber pageCount(const HostDocument& document)
{
    const std::uint64_t count = mupdf::countPages(document.pdf());
    // MuPDF's count is 64 bits wide, so it saturates at the largest page number instead of
    // wrapping to a negative one.
    return static_cast<PDPageNumber>(std::min<std::uint64_t>(count, std::numeric_limits<PDPageNumber>::max()));
}

// Appends page to the root's kids when the last of them is a page, as
// MuPDF's insertion does after finding that page by a walk over all kids
// before it; false, with nothing changed, for any other tree.
bool appendToFlatTree(fz_context* ctx, pdf_document* pdf, pdf_obj* page)
{
    pdf_obj* root = pdf_dict_getp(ctx, pdf_trailer(ctx, pdf), "Root/Pages");
    pdf_obj* kids = pdf_dict_get(ctx, root, PDF_NAME(Kids));
    const int length = pdf_array_len(ctx, kids);
    // A missing Kids array has length 0 and is refused too. A root with a Parent is refused
    // because only the root's own Count is raised below, which would leave the counts above it
    // wrong.
    if (length == 0 || pdf_dict_get(ctx, root, PDF_NAME(Parent)) ||
        !pdf_name_eq(ctx, pdf_dict_get(ctx, pdf_array_get(ctx, kids, length - 1), PDF_NAME(Type)), PDF_NAME(Page)))
        return false;
    // The array entry, the page's Parent and the root's Count belong together: viewers find pages
    // by Count, so a stale one would hide the new page.
    pdf_array_push(ctx, kids, page);
    pdf_dict_put(ctx, page, PDF_NAME(Parent), root);
    pdf_dict_put_int(ctx, root, PDF_NAME(Count), pdf_dict_get_int(ctx, root, PDF_NAME(Count)) + 1);
    return true;
}

} // namespace

PDDoc PDDocCreate()
{
    return addDocument(std::make_unique<HostDocument>(mupdf::createDocument(), newDocumentPath()));
}

// Without a file system, the default one.
PDDoc PDDocOpen(ASPathName fileName, ASFileSys fileSys, PDAuthProc, ASBool)
{
    if (fileSys)
        requireDefaultFileSys(fileSys);
    return openDocumentFile(hostState().paths.get(fileName));
}

void PDDocAcquire(PDDoc doc)
{
    // Balanced by one PDDocRelease or PDDocClose.
    ++documentOf(doc).references;
}

void PDDocRelease(PDDoc doc)
{
    releaseDocument(doc);
}

// Gives up one reference, like PDDocRelease: the document stays open while
// others hold it.
void PDDocClose(PDDoc doc)
{
    releaseDocument(doc);
}

PDPageNumber PDDocGetNumPages(PDDoc doc)
{
    return pageCount(documentOf(doc));
}

PDPage PDDocAcquirePage(PDDoc doc, PDPageNumber pageNum)
{
    HostDocument& document = documentOf(doc);
    // The sign is tested before the conversion, which would turn -1 into 2^64 - 1.
    pdf_obj* page = pageNum < 0 ? nullptr : document.page(std::uint64_t(pageNum));
    if (!page)
        throw Failure("The document has no page " + std::to_string(pageNum) + ".");
    return acquirePage(document, page);
}

PDPage PDDocCreatePage(PDDoc doc, PDPageNumber afterPageNum, ASFixedRect mediaBox)
{
    HostDocument& document = documentOf(doc);
    const PDPageNumber count = pageCount(document);
    // PDBeforeFirstPage is allowed and puts the page at the front; it is the only value that
    // passes for a document without pages.
    if (afterPageNum < PDBeforeFirstPage || afterPageNum >= count)
        throw Failure("The document has no page " + std::to_string(afterPageNum) + " to insert after.");
    const float left = ASFixedToFloat(mediaBox.left);
    const float right = ASFixedToFloat(mediaBox.right);
    const float bottom = ASFixedToFloat(mediaBox.bottom);
    const float top = ASFixedToFloat(mediaBox.top);
    // Sorts the corners, so a rectangle given upside down or mirrored still yields a proper media
    // box.
    const fz_rect media{std::min(left, right), std::min(bottom, top), std::max(left, right), std::max(bottom, top)};
    pdf_document* pdf = document.pdf();
    // Called before the change, so it has taken effect even if the insertion fails halfway.
    document.pagesMayHaveChanged();
    const mupdf::ObjHandle page(mupdf::guarded([&](fz_context* ctx) {
        pdf_obj* dictionary = pdf_new_dict(ctx, pdf, 4);
        pdf_obj* link = nullptr;
        // The catch block reads link after a longjmp, so its value has to survive that jump.
        fz_var(link);
        fz_try(ctx) {
            pdf_dict_put(ctx, dictionary, PDF_NAME(Type), PDF_NAME(Page));
            pdf_dict_put_rect(ctx, dictionary, PDF_NAME(MediaBox), media);
            // An empty resource dictionary of the page's own, so that it does not inherit one from
            // the page tree.
            pdf_dict_put_dict(ctx, dictionary, PDF_NAME(Resources), 1);
            link = pdf_add_object(ctx, pdf, dictionary);
            // The quick append is tried only at the end of the document, and its false leaves the
            // tree untouched for pdf_insert_page. With 3 pages, afterPageNum 2 tries the append,
            // while 0 inserts at index 1 directly.
            if (!(afterPageNum + 1 == count && appendToFlatTree(ctx, pdf, link)))
                pdf_insert_page(ctx, pdf, afterPageNum + 1, link);
        }
        fz_always(ctx)
            pdf_drop_obj(ctx, dictionary);
        fz_catch(ctx) {
            // On success this reference goes to the caller; on failure nobody else would drop it.
            // Dropping null is harmless if the object was never added.
            pdf_drop_obj(ctx, link);
            fz_rethrow(ctx);
        }
        return link;
    }));
    return acquirePage(document, page.get());
}

// Copies the pages with what they use, objects shared between them once.
void PDDocInsertPages(PDDoc doc, PDPageNumber mergeAfterThisPage, PDDoc sourceDoc, PDPageNumber startPage,
                      PDPageNumber numPages, PDSmallFlagBits, ProgressMonitor, void*, CancelProc, void*)
{
    HostDocument& target = documentOf(doc);
    HostDocument& source = documentOf(sourceDoc);
    if (mergeAfterThisPage < PDBeforeFirstPage || mergeAfterThisPage >= pageCount(target))
        throw Failure("The document has no page " + std::to_string(mergeAfterThisPage) + " to insert after.");
    // Of 10 source pages, startPage 8 leaves room for a numPages of 1 or 2.
    if (startPage < 0 || numPages < 1 || numPages > pageCount(source) - startPage)
        throw Failure("The source document has no pages " + std::to_string(startPage) + " to " +
                      std::to_string(startPage + numPages - 1) + ".");
    // Grafting copies what is stored in the source's PDF objects, so edited contents have to be
    // written there first or the copies would lack them.
    writeEditedContents(source);
    pdf_document* to = target.pdf();
    pdf_document* from = source.pdf();
    const int at = mergeAfterThisPage + 1;
    target.pagesMayHaveChanged();
    mupdf::guarded([&](fz_context* ctx) {
        // One map serves the whole loop, as it remembers what was already copied; a new map for
        // each page would duplicate a font that two pages share.
        pdf_graft_map* map = pdf_new_graft_map(ctx, to);
        fz_try(ctx) {
            // Source and target move on together: inserting 3 pages from startPage 2 after page 4
            // puts source pages 2, 3 and 4 at 5, 6 and 7.
            for (int i = 0; i < numPages; ++i)
                pdf_graft_mapped_page(ctx, map, at + i, from, startPage + i);
        }
        fz_always(ctx)
            pdf_drop_graft_map(ctx, map);
        fz_catch(ctx)
            fz_rethrow(ctx);
    });
}

void PDDocDeletePages(PDDoc doc, PDPageNumber firstPage, PDPageNumber lastPage, ProgressMonitor, void*)
{
    HostDocument& document = documentOf(doc);
    if (firstPage < 0 || lastPage < firstPage || lastPage >= pageCount(document))
        throw Failure("The document has no pages " + std::to_string(firstPage) + " to " + std::to_string(lastPage) +
                      ".");
    pdf_document* pdf = document.pdf();
    document.pagesMayHaveChanged();
    // lastPage is included here, but MuPDF's end is not, hence the 1 added: pages 2 to 4 are
    // passed as 2 and 5.
    mupdf::guarded([&](fz_context* ctx) { pdf_delete_page_range(ctx, pdf, firstPage, lastPage + 1); });
}

ASFile PDDocGetFile(PDDoc doc)
{
    return fileOf(documentOf(doc));
}

CosDoc PDDocGetCosDoc(PDDoc doc)
{
    return cosDocOf(documentOf(doc));
}

// Copying a document's pages is what the host knows to ask about; it is
// granted unless the document's permissions withhold copying.
PDPermReqStatus PDDocPermRequest(PDDoc doc, PDPermReqObj obj, PDPermReqOpr opr, void*)
{
    pdf_document* pdf = documentOf(doc).pdf();
    // The object is judged before the operation, so a request unknown in both answers
    // PDPermReqUnknownObject.
    if (obj != PDPermReqObjDoc && obj != PDPermReqObjPage)
        return PDPermReqUnknownObject;
    if (opr != PDPermReqOprCopy)
        return PDPermReqUnknownOperation;
    const bool granted =
        mupdf::guarded([&](fz_context* ctx) { return pdf_has_permission(ctx, pdf, FZ_PERMISSION_COPY) != 0; });
    return granted ? PDPermReqGranted : PDPermReqDenied;
}

void PDDocGetInfoASText(PDDoc doc, ASText key, ASText value)
{
    pdf_document* pdf = documentOf(doc).pdf();
    HostState& state = hostState();
    const std::string& name = state.texts.get(key);
    // Both texts belong to the caller; this one is overwritten with the document's entry named by
    // key.
    std::string& text = state.texts.get(value);
    text = mupdf::infoValue(pdf, name.c_str());
}

} // namespace acrohost::api

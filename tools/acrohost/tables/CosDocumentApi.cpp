/*
 * Gives the plug-in a document's indirect objects: by number, as the root, or one after another
 * through a procedure. The cross-reference table is the source for numbers and their state, and
 * results go out as handles. Enumeration first writes edited contents back, so that the objects it
 * visits reflect those edits.
 */
#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/Failure.h"
#include "tools/acrohost/content/EditedContents.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

#include <string>
#include <vector>

namespace acrohost::api {
namespace {

// Counts entry 0 as well, which is never a usable object: a length of 6 means the numbers 1 to 5.
int objectCount(pdf_document* pdf)
{
    return mupdf::guarded([&](fz_context* ctx) { return pdf_xref_len(ctx, pdf); });
}

// In MuPDF's table 'n' marks an object stored at a file offset and 'o' one inside an object
// stream.
bool isInUse(pdf_document* pdf, int number)
{
    return mupdf::guarded([&](fz_context* ctx) {
        const char type = pdf_get_xref_entry_no_null(ctx, pdf, number)->type;
        return type == 'n' || type == 'o';
    });
}

} // namespace

CosObj CosDocGetObjByID(CosDoc doc, ASUns32 objNum)
{
    const HostDocument& document = documentOf(doc);
    // Zero and numbers past the table are refused; whether the entry is free is not tested here.
    if (objNum == 0 || objNum >= static_cast<ASUns32>(objectCount(document.pdf())))
        throw Failure("The document has no object " + std::to_string(objNum) + ".");
    return indirectHandle(document, static_cast<int>(objNum));
}

CosObj CosDocGetRoot(CosDoc doc)
{
    HostDocument& document = documentOf(doc);
    pdf_document* pdf = document.pdf();
    // pdf_dict_get does not follow the reference, so a root stored as a link is handed on as a
    // link.
    pdf_obj* root =
        mupdf::guarded([&](fz_context* ctx) { return pdf_dict_get(ctx, pdf_trailer(ctx, pdf), PDF_NAME(Root)); });
    return cosHandle(document, root);
}

// Free entries are skipped. The numbers are taken first, so the procedure may
// add objects; those are not enumerated.
ASBool CosDocEnumIndirect(CosDoc doc, CosObjEnumProc proc, void* clientData)
{
    HostDocument& document = documentOf(doc);
    if (!proc)
        throw Failure("An enumeration needs a procedure.");
    writeEditedContents(document);
    pdf_document* pdf = document.pdf();
    std::vector<CosObj> objects;
    const int count = objectCount(pdf);
    for (int number = 1; number < count; ++number) {
        if (isInUse(pdf, number))
            objects.push_back(indirectHandle(document, number));
    }
    for (const CosObj& object : objects) {
        // The second argument is the null object because an indirect object comes alone, without a
        // key. The first false ends the enumeration and becomes its result.
        if (!proc(object, CosObj{0}, clientData))
            return false;
    }
    return true;
}

} // namespace acrohost::api

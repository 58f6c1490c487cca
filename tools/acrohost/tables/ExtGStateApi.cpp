/*
 * Creates extended graphics state dictionaries in a document and sets their overprint entries.
 * Creation adds an indirect dictionary to the PDF and registers a host object that holds its Cos
 * handle. The setters go from that object back to the dictionary and write straight into the
 * document, so a change shows wherever the dictionary is referenced.
 */
#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

namespace acrohost::api {
namespace {

// Changes the dictionary of the extended graphic state with put.
template <class Put>
void setEntry(PDEExtGState extGState, const Put& put)
{
    // The object may be an indirect reference; MuPDF's dictionary puts follow it, so the entry
    // lands in the document's own object.
    const CosTarget dictionary = resolveCos(hostState().pde.get<PdeExtGState>(extGState, kPDEExtGState).dictionary);
    pdf_obj* object = dictionary.object;
    mupdf::guarded([&](fz_context* ctx) { put(ctx, object); });
}

} // namespace

// An indirect ExtGState dictionary of the document, with no settings yet.
PDEExtGState PDEExtGStateCreateNew(CosDoc doc)
{
    HostDocument& document = documentOf(doc);
    pdf_document* pdf = document.pdf();
    const mupdf::ObjHandle made(mupdf::guarded([&](fz_context* ctx) {
        pdf_obj* dictionary = pdf_new_dict(ctx, pdf, 4);
        pdf_obj* link = nullptr;
        // Keeps the value of link intact across the longjmp by which MuPDF leaves a fz_try block.
        fz_var(link);
        fz_try(ctx) {
            pdf_dict_put(ctx, dictionary, PDF_NAME(Type), PDF_NAME(ExtGState));
            link = pdf_add_object(ctx, pdf, dictionary);
        }
        // The document holds its own reference once the dictionary is added, so the local one is
        // dropped on success and failure alike.
        fz_always(ctx)
            pdf_drop_obj(ctx, dictionary);
        fz_catch(ctx)
            fz_rethrow(ctx);
        return link;
    }));
    return hostState().pde.add(std::make_unique<PdeExtGState>(cosHandle(document, made.get())));
}

void PDEExtGStateSetOPFill(PDEExtGState extGState, ASBool overprint)
{
    // PDF names are case-sensitive: op governs filling, OP stroking.
    setEntry(extGState, [&](fz_context* ctx, pdf_obj* d) { pdf_dict_put_bool(ctx, d, PDF_NAME(op), overprint); });
}

void PDEExtGStateSetOPStroke(PDEExtGState extGState, ASBool overprint)
{
    setEntry(extGState, [&](fz_context* ctx, pdf_obj* d) { pdf_dict_put_bool(ctx, d, PDF_NAME(OP), overprint); });
}

void PDEExtGStateSetOPM(PDEExtGState extGState, ASInt32 mode)
{
    setEntry(extGState, [&](fz_context* ctx, pdf_obj* d) { pdf_dict_put_int(ctx, d, PDF_NAME(OPM), mode); });
}

} // namespace acrohost::api

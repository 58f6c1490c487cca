/*
 * Opens a PDF from a descriptor with MuPDF and tells whether the engine had to repair it. The
 * pages are counted before the question is put, since counting can itself set off a repair. A
 * standard exception from opening or counting answers true, while one from starting the context
 * reaches the caller.
 */
#include "PDF/MuPDF/RepairCheck.h"

#include "PDF/MuPDF/Context.h"
#include "PDF/MuPDF/DescriptorStream.h"
#include "PDF/MuPDF/EngineMessages.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/StreamBridge.h"

#include <mupdf/pdf.h>

#include <stdexcept>

namespace mupdf {

bool needsRepair(int descriptor, const std::string& name)
{
    initializeContext();
    DocumentMessages messages(name);
    const MessageScope scope(messages);
    try {
        StreamHandle stream = openReadStream(std::make_unique<DescriptorStream>(descriptor, name));
        fz_stream* input = stream.get();
        const DocumentHandle document(
            guarded([&](fz_context* ctx) { return pdf_open_document_with_stream(ctx, input); }));
        pdf_document* opened = document.get();
        // Counting loads the page tree, whose damage MuPDF also repairs.
        return guarded([&](fz_context* ctx) {
            pdf_count_pages(ctx, opened);
            return pdf_was_repaired(ctx, opened) != 0;
        });
    } catch (const std::exception&) {
        // MuPDF gives up only after repairing has failed.
        return true;
    }
}

} // namespace mupdf

#include "PDF/MuPDF/PageTree.h"

#include "PDF/MuPDF/ContentNesting.h"
#include "PDF/MuPDF/Guarded.h"

#include <mupdf/pdf.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace mupdf {

std::uint64_t countPages(pdf_document* document)
{
    return guarded([&](fz_context* ctx) { return pdf_count_pages(ctx, document); });
}

pdf_obj* pageDictionary(pdf_document* document, std::uint64_t index)
{
    if (index >= countPages(document))
        return nullptr;
    const int number = static_cast<int>(index);
    try {
        return guarded([&](fz_context* ctx) { return pdf_lookup_page_obj(ctx, document, number); });
    } catch (const Error&) {
        return nullptr;
    }
}

PageHandle loadParsedPage(pdf_document* document, std::uint64_t index)
{
    pdf_obj* page = pageDictionary(document, index);
    if (!page) {
        const std::string message = "Page with index = " + std::to_string(index) + " can not be loaded.";
        throw toolbox::error::exception(message.c_str(), false);
    }
    if (nestsTooDeeply(page)) {
        const std::string message = "Page with index = " + std::to_string(index) + " nests its content too deeply.";
        throw toolbox::error::exception(message.c_str(), false);
    }
    const int number = static_cast<int>(index);
    return PageHandle(guarded([&](fz_context* ctx) { return pdf_load_page(ctx, document, number); }));
}

void importPage(pdf_document* target, int at, pdf_document* source, std::uint64_t sourceIndex)
{
    const toolbox::error::exception failure("Failed to insert page into the document.", false);
    if (at < 0 || static_cast<std::uint64_t>(at) > countPages(target) || sourceIndex >= countPages(source))
        throw failure;
    const int from = static_cast<int>(sourceIndex);
    try {
        guarded([&](fz_context* ctx) { pdf_graft_page(ctx, target, at, source, from); });
    } catch (const Error&) {
        throw failure;
    }
}

void deletePage(pdf_document* document, std::uint64_t index)
{
    if (index >= countPages(document))
        throw std::out_of_range("Requested page index is out of bounds");
    const int number = static_cast<int>(index);
    guarded([&](fz_context* ctx) { pdf_delete_page(ctx, document, number); });
}

} // namespace mupdf

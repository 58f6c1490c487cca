#pragma once

#include "PDF/MuPDF/Handle.h"

#include <cstdint>


namespace mupdf {

std::uint64_t countPages(pdf_document* document);

// The page's dictionary, borrowed from the document; null when the page tree
// has no page at index.
pdf_obj* pageDictionary(pdf_document* document, std::uint64_t index);

// The page loaded for running its content. Throws the program's exception
// "Page with index = <n> can not be loaded." when the page tree has no such
// page, and "Page with index = <n> nests its content too deeply." when its
// forms nest too deep for MuPDF's interpreter to run safely.
PageHandle loadParsedPage(pdf_document* document, std::uint64_t index);

// Copies page sourceIndex of source to position `at` of target (which may be
// source). Throws the program's exception "Failed to insert page into the
// document." when the positions are out of range or the copy fails; the target
// is then unchanged.
void importPage(pdf_document* target, int at, pdf_document* source, std::uint64_t sourceIndex);

// Removes page index; std::out_of_range when there is no such page.
void deletePage(pdf_document* document, std::uint64_t index);

} // namespace mupdf

#pragma once

#include "PDF/MuPDF/Handle.h"

#include <cstdint>
#include <functional>

namespace mupdf {

// What a document's page tree is like.
enum class PageTreeShape { Sound, Missing, Loops };

struct PageTreeWalk
{
    PageTreeShape shape = PageTreeShape::Sound;
    // Every node's /Count is the number of pages below it and no node is met
    // twice, so the walk's page order is the order MuPDF numbers pages in.
    bool countsAgree = true;
    // The pages found, a node met twice walked once: no sound tree numbers more.
    std::uint64_t pages = 0;
};

// Walks the page tree once, as MuPDF's page lookup reads it (a node without
// /Type is a tree node when it has /Kids and no /MediaBox), handing every page
// in order to onPage as it stands in its parent's /Kids. Missing when the
// catalog has no tree node with a /Kids array, Loops when a node is its own
// ancestor; the walk stops at either. A tree that holds no pages is sound.
PageTreeWalk walkPageTree(pdf_document* document, const std::function<void(pdf_obj* page)>& onPage);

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

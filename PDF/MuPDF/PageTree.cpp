/*
 * Finds, loads, copies and removes the pages of a document. The walk goes through the tree with
 * its own stack and judges whether the tree is sound, while the other functions rely on MuPDF's
 * page numbering and check the index against its page count before they use it.
 */
#include "PDF/MuPDF/PageTree.h"

#include "PDF/MuPDF/ContentNesting.h"
#include "PDF/MuPDF/Guarded.h"

#include <mupdf/pdf.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace mupdf {
namespace {

// MuPDF's page lookup takes a node without /Type for a tree node when it has
// /Kids and no /MediaBox.
bool isTreeNode(fz_context* ctx, pdf_obj* node)
{
    // A /Type that is present decides alone; the other keys are looked at only without one.
    pdf_obj* type = pdf_dict_get(ctx, node, PDF_NAME(Type));
    if (type)
        return pdf_name_eq(ctx, type, PDF_NAME(Pages));
    return pdf_dict_get(ctx, node, PDF_NAME(Kids)) && !pdf_dict_get(ctx, node, PDF_NAME(MediaBox));
}

struct Node
{
    // Borrowed from the document, like the node pointers kept during the walk.
    pdf_obj* kids;
    int length;
    int count;
};

// The node's kids, their number and its /Count; no kids when it is no tree node.
Node readNode(pdf_obj* node)
{
    return guarded([&](fz_context* ctx) {
        pdf_obj* kids = pdf_dict_get(ctx, node, PDF_NAME(Kids));
        return Node{kids, pdf_array_len(ctx, kids), pdf_dict_get_int(ctx, node, PDF_NAME(Count))};
    });
}

} // namespace

PageTreeWalk walkPageTree(pdf_document* document, const std::function<void(pdf_obj* page)>& onPage)
{
    pdf_obj* root = guarded([&](fz_context* ctx) {
        pdf_obj* pages = pdf_dict_getp(ctx, pdf_trailer(ctx, document), "Root/Pages");
        return pdf_is_dict(ctx, pages) && pdf_is_array(ctx, pdf_dict_get(ctx, pages, PDF_NAME(Kids))) ? pages : nullptr;
    });
    PageTreeWalk walk;
    if (!root) {
        walk.shape = PageTreeShape::Missing;
        return walk;
    }

    struct Level
    {
        pdf_obj* node;
        Node read;
        int next;
        // The running page total when the node was entered; the difference on leaving is the
        // number of pages below it.
        std::uint64_t pagesBefore;
    };
    // Two sets tell a loop from a repeat: meeting a node that is still open means it is its own
    // ancestor, meeting a finished one means that two parents share it.
    std::unordered_set<pdf_obj*> onPath{root};
    std::unordered_set<pdf_obj*> walked;
    std::vector<Level> path{{root, readNode(root), 0, 0}};
    while (!path.empty()) {
        Level& level = path.back();
        if (level.next == level.read.length) {
            // A node entered after 3 pages and left after 8 must have a /Count of 5. A negative
            // /Count turns into a huge unsigned number and so never agrees.
            if (std::uint64_t(level.read.count) != walk.pages - level.pagesBefore)
                walk.countsAgree = false;
            onPath.erase(level.node);
            walked.insert(level.node);
            path.pop_back();
            continue;
        }
        struct Kid
        {
            pdf_obj* stored;
            pdf_obj* node;
        };
        pdf_obj* kids = level.read.kids;
        // Advanced before the kid is looked at, so the walk resumes at the next one when it
        // returns to this level.
        const int position = level.next++;
        const Kid kid = guarded([&](fz_context* ctx) {
            pdf_obj* stored = pdf_array_get(ctx, kids, position);
            pdf_obj* node = pdf_resolve_indirect(ctx, stored);
            return Kid{stored, pdf_is_dict(ctx, node) && isTreeNode(ctx, node) ? node : nullptr};
        });
        // Anything that is not a tree node counts as a page, even a kid that is no dictionary. It
        // is handed on unresolved, so an indirect reference stays one.
        if (!kid.node) {
            onPage(kid.stored);
            ++walk.pages;
            continue;
        }
        if (onPath.count(kid.node)) {
            walk.shape = PageTreeShape::Loops;
            walk.countsAgree = false;
            return walk;
        }
        // Its pages were already reported, and walking them again could multiply the work at each
        // level of sharing.
        if (walked.count(kid.node)) {
            walk.countsAgree = false;
            continue;
        }
        onPath.insert(kid.node);
        // Growing the vector may move its elements, so the level reference must not be used after
        // this.
        path.push_back({kid.node, readNode(kid.node), 0, walk.pages});
    }
    return walk;
}

std::uint64_t countPages(pdf_document* document)
{
    return guarded([&](fz_context* ctx) { return pdf_count_pages(ctx, document); });
}

pdf_obj* pageDictionary(pdf_document* document, std::uint64_t index)
{
    // Tested before the narrowing below; the count comes from an int, so an index that passes fits
    // in one.
    if (index >= countPages(document))
        return nullptr;
    const int number = static_cast<int>(index);
    try {
        // The count may promise a page that the lookup cannot find; that error becomes null here.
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
    // Has to come before the page is loaded and handed out, since callers go on to run its
    // content.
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
    // Position may equal the page count, which appends: 0 to 3 are valid for a target of three
    // pages. The sign is tested first because the cast would turn -1 into a huge number.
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

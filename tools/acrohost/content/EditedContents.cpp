/*
 * Puts off the writing of edited page contents. setEditedContent only marks a page, in its entry
 * of the host's shared pageContents and in the document's editedPages, and writeEditedContents
 * later writes the marked pages and clears both marks. An entry survives while it is acquired,
 * edited or has a written stream, so dropPageContents clears the last two before it offers each
 * entry for release.
 */
#include "tools/acrohost/content/EditedContents.h"

#include "tools/acrohost/HostState.h"
#include "tools/acrohost/content/ContentWriting.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/document/Pages.h"

#include <vector>

namespace acrohost {

void forgetUnheldContent(ASUns64 page)
{
    HostState& state = hostState();
    const auto entry = state.pageContents.find(page);
    if (entry == state.pageContents.end() || entry->second.acquisitions > 0 || entry->second.edited ||
        entry->second.writtenStream != 0)
        return;
    // The handle is copied first, since erasing the entry destroys the one stored in it.
    const PDEContent content = entry->second.content;
    state.pageContents.erase(entry);
    state.pde.release(content);
}

void setEditedContent(PDPage page)
{
    HostState& state = hostState();
    const ASUns64 key = pageCosObj(page).id;
    const auto acquired = state.pageContents.find(key);
    if (acquired == state.pageContents.end() || acquired->second.acquisitions == 0)
        throw Failure("The page's content is not acquired.");
    acquired->second.edited = true;
    documentOf(state.pages.get(page).document).editedPages.insert(key);
}

// A page that cannot be written stays edited, so the failure comes back
// with every later reading instead of losing the edit.
void writeEditedContents(HostDocument& document)
{
    HostState& state = hostState();
    while (!document.editedPages.empty()) {
        const ASUns64 key = *document.editedPages.begin();
        AcquiredPageContent& entry = state.pageContents.at(key);
        const CosTarget page = resolveCos(CosObj{key});
        // The entry's stream number goes in by reference: 0 asks for a new stream, and the number
        // stored there makes the next write reuse it.
        writeContentToPage(state.pde.get<PdeContent>(entry.content, kPDEContent), document, page.object,
                           entry.writtenStream);
        document.editedPages.erase(document.editedPages.begin());
        entry.edited = false;
        // This may erase the map entry, so the reference held in entry must not be used after it.
        forgetUnheldContent(key);
    }
}

// A content still acquired goes with its last release.
void dropPageContents(HostDocument& document)
{
    HostState& state = hostState();
    document.editedPages.clear();
    // The keys are collected first because forgetUnheldContent erases from the map this loop
    // walks.
    std::vector<ASUns64> pages;
    for (auto& [page, entry] : state.pageContents) {
        if (documentSerialOf(CosObj{page}) == document.serial) {
            entry.edited = false;
            entry.writtenStream = 0;
            pages.push_back(page);
        }
    }
    for (const ASUns64 page : pages)
        forgetUnheldContent(page);
}

} // namespace acrohost

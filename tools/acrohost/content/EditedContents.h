#pragma once

#include "plugin/sdk/CosTypes.h"
#include "plugin/sdk/PDTypes.h"

namespace acrohost {

class HostDocument;

// A content a plug-in sets on its page (PDPageSetPDEContent) is the page's
// from then on and is what PDPageAcquirePDEContent hands out, but the host
// writes it into the page only when the document is read or saved: a sheet
// that gains hundreds of marks one by one is written once. The content stays
// with its page until the document closes, so a later edit rewrites the same
// stream.

// Drops the content of the page (by the Cos handle of its dictionary) once no
// plug-in holds it and it was never set as the page's.
void forgetUnheldContent(ASUns64 page);

// Makes the page's acquired content its edited content; Failure when the
// page's content is not acquired.
void setEditedContent(PDPage page);

// Writes the edited contents of the document's pages into them: their
// content streams and resources. Called before the document is saved, its
// pages are drawn or copied, or its page dictionaries or all its objects
// are handed out.
void writeEditedContents(HostDocument& document);

// Forgets the contents kept for the pages of a document that closes, edits
// not yet written included.
void dropPageContents(HostDocument& document);

} // namespace acrohost

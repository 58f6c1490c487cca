#pragma once

#include "plugin/sdk/CosTypes.h"
#include "plugin/sdk/PDTypes.h"

namespace acrohost {

class HostDocument;

// A content a plug-in sets on its page (PDPageSetPDEContent) is the page's
// from then on and is what PDPageAcquirePDEContent hands out, but the host
// writes it into the page only when the document is read or saved: a sheet
// that gains hundreds of marks one by one is written once.

// Drops the content of the page (by the Cos handle of its dictionary) once no
// plug-in holds it and no edit of it waits to be written.
void forgetUnheldContent(ASUns64 page);

// Makes the page's acquired content its edited content; Failure when the
// page's content is not acquired.
void setEditedContent(PDPage page);

// Writes the edited contents of the document's pages into them: their
// content streams and resources. Called before the document is saved, its
// pages are drawn or copied, or its page dictionaries or all its objects
// are handed out.
void writeEditedContents(HostDocument& document);

// Forgets the edited contents of a document that closes unsaved.
void dropEditedContents(HostDocument& document);

} // namespace acrohost

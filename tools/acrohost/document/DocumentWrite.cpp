/*
 * Saves a document in an order that matters: pending page edits go into the PDF first, then the
 * PDF goes to disk.
 */
#include "tools/acrohost/document/DocumentWrite.h"

#include "PDF/MuPDF/DocumentFile.h"
#include "tools/acrohost/content/EditedContents.h"
#include "tools/acrohost/document/Documents.h"

namespace acrohost {

void writeDocument(PDDoc document, const std::string& path)
{
    HostDocument& written = documentOf(document);
    writeEditedContents(written);
    mupdf::saveDocument(written.pdf(), path);
}

} // namespace acrohost

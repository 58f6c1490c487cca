/*
 * Saves a document to a path, first putting its waiting page edits into the PDF, since the save
 * takes only what the PDF itself holds.
 */
#include "tools/acrohost/DocumentWrite.h"

#include "PDF/MuPDF/DocumentFile.h"
#include "tools/acrohost/Documents.h"
#include "tools/acrohost/EditedContents.h"

namespace acrohost {

void writeDocument(PDDoc document, const std::string& path)
{
    HostDocument& written = documentOf(document);
    writeEditedContents(written);
    mupdf::saveDocument(written.pdf(), path);
}

} // namespace acrohost

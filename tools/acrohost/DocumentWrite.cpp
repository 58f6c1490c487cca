#include "tools/acrohost/DocumentWrite.h"

#include "PDF/MuPDF/DocumentFile.h"
#include "tools/acrohost/Documents.h"

namespace acrohost {

void writeDocument(PDDoc document, const std::string& path)
{
    mupdf::saveDocument(documentOf(document).pdf(), path);
}

} // namespace acrohost

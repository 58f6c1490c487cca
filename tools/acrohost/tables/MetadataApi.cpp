#include "PDF/MuPDF/DocumentMetadata.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/document/Documents.h"
#include "tools/acrohost/tables/Api.h"

#include <QByteArray>

namespace acrohost::api {

// The decoded metadata stream as host text; empty when the document has none.
ASText PDDocGetXAPMetadata(PDDoc doc)
{
    QByteArray xmp;
    mupdf::readXMPData(documentOf(doc).pdf(), xmp);
    return hostState().texts.add(std::make_unique<std::string>(xmp.toStdString()));
}

} // namespace acrohost::api

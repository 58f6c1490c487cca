#pragma once

#include <QByteArray>

#include <string>

typedef struct pdf_document pdf_document;

namespace mupdf {

// The value of key in the document information dictionary as UTF-8: text
// strings decoded (UTF-16 with byte-order mark or PDFDocEncoding), names and
// numbers as written. Empty when the dictionary or the key is absent.
std::string infoValue(pdf_document* document, const char* key);

// Replaces out with the decoded bytes of the catalog's "Metadata" stream;
// empties it when there is none.
void readXMPData(pdf_document* document, QByteArray& out);

} // namespace mupdf

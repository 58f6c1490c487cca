#pragma once

#include "PDF/MuPDF/Handle.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

namespace mupdf::test {

// The decoded content stream of a page; empty when it has none.
QByteArray pageContent(pdf_document* document, int page);
// An object as PDF text, references left as "n 0 R".
std::string objectText(pdf_obj* object);
// The object under a slash-separated path from the page dictionary ("Resources/XObject/FXX1").
pdf_obj* pageEntry(pdf_document* document, int page, const char* path);
// The object number of a reference (0 for a direct object).
int numberOf(pdf_obj* object);
// The decoded data of a stream.
QByteArray streamData(pdf_obj* stream);
// Exit code of a tool run to its end (-1 when it did not run).
int runTool(const QString& program, const QStringList& arguments);

} // namespace mupdf::test

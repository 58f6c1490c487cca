#pragma once

#include "PDF/MuPDF/Handle.h"
#include "plugin/sdk/PDTypes.h"

#include <QByteArray>

#include <memory>
#include <string>

namespace mupdf {
class Document;
}

namespace acrohost::test {

// Two 200 x 300 pages that share one font (object 7): page 0 draws a red
// square and "1", page 1 is blue all over with "2".
QByteArray twoPageSource();

// The document as the host saves it, written to a new temporary file of that
// name; its path.
std::string savedCopy(PDDoc document, const char* name);

// The PDF file as the in-process engine reads it.
std::shared_ptr<mupdf::Document> readBack(const std::string& path);

} // namespace acrohost::test

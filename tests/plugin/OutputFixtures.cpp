/*
 * Builds a small two-page PDF in memory, has the host write a document into the temporary folder,
 * and loads a written file through MuPDF. Only the path passes from the saving step to the reading
 * step, so a test judges what reached the disk.
 */
#include "tests/plugin/OutputFixtures.h"

#include "PDF/MuPDF/Document.h"
#include "PDF/MuPDF/Library.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tools/acrohost/document/DocumentWrite.h"

#include <QDir>

namespace acrohost::test {

QByteArray twoPageSource()
{
    auto objects =
        mupdf::test::pageTree({"/MediaBox [0 0 200 300] /Contents 5 0 R /Resources << /Font << /F1 7 0 R >> >>",
                               "/MediaBox [0 0 200 300] /Contents 6 0 R /Resources << /Font << /F1 7 0 R >> >>"});
    // The order of these calls fixes the object numbers: the streams become 5 and 6 and the font
    // 7, as the page entries refer to them.
    objects.push_back(
        mupdf::test::streamObject("", "1 0 0 rg 20 20 160 260 re f 0 g BT /F1 72 Tf 60 120 Td (1) Tj ET"));
    objects.push_back(mupdf::test::streamObject("", "0 0 1 rg 0 0 200 300 re f 1 g BT /F1 72 Tf 60 120 Td (2) Tj ET"));
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    return mupdf::test::buildPdf(objects);
}

std::string savedCopy(PDDoc document, const char* name)
{
    const std::string path = QDir::temp().filePath(name).toStdString();
    acrohost::writeDocument(document, path);
    return path;
}

std::shared_ptr<mupdf::Document> readBack(const std::string& path)
{
    // The cast gives a null pointer if the loaded document is of another type.
    return std::dynamic_pointer_cast<mupdf::Document>(mupdf::Library().loadDocument(path));
}

} // namespace acrohost::test

#include "tests/application/Batch/SmallPdf.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"

namespace folvane::test {

QByteArray onePagePdf(int number)
{
    const QByteArray content = "0 0 1 RG 4 w 40 40 340 515 re S\nBT /F1 36 Tf 120 300 Td (Page " +
                               QByteArray::number(number) + ") Tj ET\n";
    std::vector<std::string> objects = mupdf::test::pageTree(
        {"/MediaBox [0 0 420 595] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >>"});
    objects.push_back(mupdf::test::streamObject("", content));
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    return mupdf::test::buildPdf(objects);
}

} // namespace folvane::test

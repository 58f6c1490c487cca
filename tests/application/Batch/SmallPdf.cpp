/*
 * Builds a one-page PDF from hand-written objects and reads the bundled sample, whole or cut
 * short.
 */
#include "tests/application/Batch/SmallPdf.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace folvane::test {

QByteArray onePagePdf(int number)
{
    const QByteArray content =
        "0 0 1 RG 4 w 40 40 340 515 re S\nBT /F1 36 Tf 120 300 Td (Page " + QByteArray::number(number) + ") Tj ET\n";
    // The page refers to objects 4 and 5 by number, so the content must be appended first and the
    // font second, right after the tree's three objects.
    std::vector<std::string> objects =
        mupdf::test::pageTree({"/MediaBox [0 0 420 595] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >>"});
    objects.push_back(mupdf::test::streamObject("", content));
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    return mupdf::test::buildPdf(objects);
}

QByteArray samplePdf()
{
    QFile sample(QFileInfo(SAMPLE_PRESET).dir().filePath("sample.pdf"));
    // An unreadable sample gives empty bytes, not a failure.
    return sample.open(QIODevice::ReadOnly) ? sample.readAll() : QByteArray();
}

QByteArray cutSamplePdf(int percent)
{
    const QByteArray whole = samplePdf();
    // Whole bytes only: 70 % of 1001 bytes is 700.
    return whole.left(whole.size() * percent / 100);
}

} // namespace folvane::test

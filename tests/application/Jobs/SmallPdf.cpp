/*
 * Gives tests PDFs as bytes in memory: small ones built object by object, the sample that lies
 * beside SAMPLE_PRESET, and copies damaged on purpose.
 */
#include "tests/application/Jobs/SmallPdf.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace folvane::test {

QByteArray onePagePdf(int number)
{
    return pagesPdf(1, number);
}

QByteArray pagesPdf(int count, int firstNumber)
{
    std::vector<std::string> pages;
    std::vector<std::string> contents;
    // Objects are numbered by their place in the list: the page tree takes the first count + 2,
    // then come the contents, then the font. For two pages the contents are 5 and 6 and the font
    // is 7, so the order of the inserts below must stay.
    const int font = 2 * count + 3;
    for (int i = 0; i < count; ++i) {
        pages.push_back("/MediaBox [0 0 420 595] /Contents " + std::to_string(count + 3 + i) +
                        " 0 R /Resources << /Font << /F1 " + std::to_string(font) + " 0 R >> >>");
        const QByteArray content = "0 0 1 RG 4 w 40 40 340 515 re S\nBT /F1 36 Tf 120 300 Td (Page " +
                                   QByteArray::number(firstNumber + i) + ") Tj ET\n";
        contents.push_back(mupdf::test::streamObject("", content));
    }
    std::vector<std::string> objects = mupdf::test::pageTree(pages);
    objects.insert(objects.end(), contents.begin(), contents.end());
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    return mupdf::test::buildPdf(objects);
}

QByteArray samplePdf()
{
    QFile sample(QFileInfo(SAMPLE_PRESET).dir().filePath("sample.pdf"));
    // A sample that cannot be opened gives an empty array, and cutSamplePdf then gives one too.
    return sample.open(QIODevice::ReadOnly) ? sample.readAll() : QByteArray();
}

QByteArray cutSamplePdf(int percent)
{
    const QByteArray whole = samplePdf();
    return whole.left(whole.size() * percent / 100);
}

QByteArray withStartxrefOff(QByteArray pdf, int bytes)
{
    const int at = pdf.lastIndexOf("startxref\n") + int(qstrlen("startxref\n"));
    const int length = pdf.indexOf('\n', at) - at;
    // The number may grow a digit, 999 plus 5 giving 1004; only bytes after it move, so offsets to
    // objects before it still hold.
    return pdf.replace(at, length, QByteArray::number(pdf.mid(at, length).toInt() + bytes));
}

} // namespace folvane::test

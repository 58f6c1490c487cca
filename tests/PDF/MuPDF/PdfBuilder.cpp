/*
 * Writes small PDF files from object texts, for tests that need exact control over their input.
 * pageTree gives the first objects, callers append streams and other objects, and buildPdf numbers
 * them by position and writes the cross-reference table and trailer. References inside the texts
 * are written by hand, so the order in which objects are appended decides whether they point to
 * the right one.
 */
#include "tests/PDF/MuPDF/PdfBuilder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>

namespace mupdf::test {

QByteArray buildPdf(const std::vector<std::string>& objects, const std::string& trailerExtra)
{
    QByteArray pdf = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
    std::vector<int> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it is the position of its "n 0 obj" line. The
        // header takes 15 bytes, so object 1 starts at offset 15.
        offsets.push_back(pdf.size());
        pdf += QByteArray::number(int(i + 1)) + " 0 obj\n" + QByteArray::fromStdString(objects[i]) + "\nendobj\n";
    }
    const int xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(int(objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (int offset : offsets) {
        // A table entry is exactly 20 bytes: 10 digits, a space, 5 digits, a space, n, a space and
        // a newline. The 21st char holds the terminating null, which is not copied.
        char line[21];
        std::snprintf(line, sizeof line, "%010d 00000 n \n", offset);
        pdf += QByteArray(line, 20);
    }
    pdf += "trailer\n<< /Size " + QByteArray::number(int(objects.size() + 1)) + " /Root 1 0 R " +
           QByteArray::fromStdString(trailerExtra) + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

std::string streamObject(const std::string& entries, const QByteArray& data)
{
    // The length counts the data alone, not the newline put before endstream.
    return "<< " + entries + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data.toStdString() +
           "\nendstream";
}

std::string flateStreamObject(const std::string& entries, const QByteArray& data)
{
    // qCompress puts the uncompressed length in front of the zlib stream.
    return streamObject(entries + " /Filter /FlateDecode", qCompress(data).mid(4));
}

std::vector<std::string> pageTree(const std::vector<std::string>& pageEntries, const std::string& treeEntries)
{
    // Page i is object i + 3, after the catalog and the tree node: two pages give "3 0 R 4 0 R ".
    std::string kids;
    for (size_t i = 0; i < pageEntries.size(); ++i)
        kids += std::to_string(i + 3) + " 0 R ";
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>",
                                     "<< /Type /Pages /Kids [" + kids + "] /Count " +
                                         std::to_string(pageEntries.size()) + " " + treeEntries + " >>"};
    for (const auto& entries : pageEntries)
        objects.push_back("<< /Type /Page /Parent 2 0 R " + entries + " >>");
    return objects;
}

QByteArray weightyPdf(int pages)
{
    // The contents follow the page tree: objects 3 + pages on.
    std::vector<std::string> entries;
    // With two pages, the pages are objects 3 and 4 and their contents objects 5 and 6.
    for (int page = 0; page < pages; ++page)
        entries.push_back("/MediaBox [0 0 100 150] /Contents " + std::to_string(3 + pages + page) + " 0 R");
    std::vector<std::string> objects = pageTree(entries);
    // The fixed seed gives the same bytes on every run.
    QRandomGenerator random(7);
    for (int page = 0; page < pages; ++page) {
        QByteArray content;
        while (content.size() < 8000)
            content += "% " + QByteArray::number(random.generate64()) + '\n';
        objects.push_back(streamObject("", content));
    }
    return buildPdf(objects);
}

std::string writeTempFile(const char* name, const QByteArray& bytes)
{
    // A file of the same name is overwritten, so tests that need separate files must pass
    // different names.
    const QString path = QDir::temp().filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path.toStdString();
}

} // namespace mupdf::test

/*
 * Writes a PDF of text pages whose page tree is either one flat node or nested nodes of at most
 * ten kids. Object numbers are reserved before their bodies are set, because parents and kids
 * refer to each other. writeNode() recurses over page ranges and fills Objects, whose bodies then
 * go to buildPdf() in number order.
 */
#include "bench/MuPDF/GeneratedPdf.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"

#include <QFile>

#include <stdexcept>
#include <string>
#include <vector>

namespace bench {
namespace {

constexpr int kFanOut = 10;

// Objects numbered in the order they are reserved, from 1.
class Objects
{
public:
    int reserve()
    {
        // The body stays empty until set() fills it; its index is the returned number less one, so
        // set() takes only numbers reserved here.
        m_bodies.emplace_back();
        return int(m_bodies.size());
    }
    void set(int number, std::string body) { m_bodies[std::size_t(number - 1)] = std::move(body); }
    const std::vector<std::string>& bodies() const { return m_bodies; }

private:
    std::vector<std::string> m_bodies;
};

std::string ref(int number)
{
    return std::to_string(number) + " 0 R";
}

QByteArray pageContent(int page)
{
    static const char* const lines[] = {
        "The sheets are printed, folded and cut in the order the job gives them.",
        "Every page keeps its own trim box; bleeds reach past it on every side.",
        "A signature of four sheets holds sixteen pages when folded twice.",
        "Creep moves the inner pages outward by the thickness of the paper.",
    };
    // Pages count from 0 here and from 1 in the text: page 20 reads "Chapter 2, page 21".
    QByteArray text = "BT /F1 18 Tf 72 720 Td (Chapter " + QByteArray::number(page / 20 + 1) + ", page " +
                      QByteArray::number(page + 1) + ") Tj ET\nBT /F1 10 Tf 72 690 Td 13 TL\n";
    // The ' operator moves down by the 13 set with TL before it shows its string, so no line needs
    // a position of its own. Starting at page % 4 makes neighbouring pages begin with different
    // sentences.
    for (int line = 0; line < 12; ++line)
        text += "(" + QByteArray(lines[(page + line) % 4]) + " " + QByteArray::number(line + 1) + ") '\n";
    return text + "ET\n";
}

// A node of the tree holding pages [first, first + count); returns its number.
int writeNode(Objects& objects, int parent, int first, int count, int resources, PageTree tree)
{
    const int node = objects.reserve();
    std::string kids;
    if (tree == PageTree::Flat || count <= kFanOut) {
        for (int page = first; page < first + count; ++page) {
            const int pageNumber = objects.reserve();
            const int content = objects.reserve();
            objects.set(pageNumber, "<< /Type /Page /Parent " + ref(node) + " /MediaBox [0 0 612 792] /Resources " +
                                        ref(resources) + " /Contents " + ref(content) + " >>");
            objects.set(content, mupdf::test::flateStreamObject("", pageContent(page)));
            kids += ref(pageNumber) + " ";
        }
    } else {
        // The smallest power of ten that leaves at most ten kids: 1500 pages give a share of 1000,
        // hence kids of 1000 and 500 pages, and the 500 then split into five of 100.
        int share = kFanOut;
        while (share * kFanOut < count)
            share *= kFanOut;
        for (int start = first; start < first + count; start += share)
            kids += ref(writeNode(objects, node, start, std::min(share, first + count - start), resources, tree)) + " ";
    }
    // Count is the number of pages below the node, not of its direct kids.
    std::string body = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(count);
    // Parent 0 marks the root, as object numbers start at 1.
    if (parent != 0)
        body += " /Parent " + ref(parent);
    // Set last, since the body lists the numbers the kids got while they were written.
    objects.set(node, body + " >>");
    return node;
}

} // namespace

void writeGeneratedPdf(const QString& path, int pages, PageTree tree)
{
    Objects objects;
    const int catalog = objects.reserve();
    const int font = objects.reserve();
    const int resources = objects.reserve();
    objects.set(font, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    objects.set(resources, "<< /Font << /F1 " + ref(font) + " >> /ProcSet [/PDF /Text] >>");
    const int root = writeNode(objects, 0, 0, pages, resources, tree);
    objects.set(catalog, "<< /Type /Catalog /Pages " + ref(root) + " >>");

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(mupdf::test::buildPdf(objects.bodies())) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace bench

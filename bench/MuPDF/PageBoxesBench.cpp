// Opens a PDF of many pages and reads every page's boxes and rotation, then
// lets `mutool pages` do the same work on the same file for comparison.
// Usage: mupdf_page_boxes_bench [file.pdf]   (without a file, a 1000-page one is made)

#include "PDF/MuPDF/DocumentFile.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFPage.h"

#include <mupdf/pdf.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <sys/resource.h>

#include <cstdio>

namespace {

// Page sizes and rotations vary by index: widths run from 595 to 601 and rotations through 0, 90,
// 180 and 270, so page 9 is 597 wide and turned by 90. Both the document and the path outlive the
// loop, and the file is written once at the end.
std::string makeSample(int pages)
{
    const std::string path = QDir::temp().filePath("page-boxes-bench.pdf").toStdString();
    mupdf::DocumentHandle document = mupdf::createDocument();
    pdf_document* doc = document.get();
    for (int i = 0; i < pages; ++i) {
        mupdf::guarded([&](fz_context* ctx) {
            const fz_rect media{0, 0, 595.0f + float(i % 7), 842};
            pdf_obj* page = pdf_add_page(ctx, doc, media, (i % 4) * 90, nullptr, nullptr);
            pdf_dict_put_rect(ctx, page, PDF_NAME(TrimBox), fz_rect{10, 10, 585, 832});
            // The index -1 appends, which keeps the pages in loop order. The tree then holds its
            // own reference, so the one from pdf_add_page is dropped here.
            pdf_insert_page(ctx, doc, -1, page);
            pdf_drop_obj(ctx, page);
        });
    }
    mupdf::saveDocument(doc, path);
    return path;
}

long peakKilobytes()
{
    // RUSAGE_SELF leaves out child processes, so mutool's memory is not counted. On Linux
    // ru_maxrss is the peak in kilobytes.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::string path = argc > 1 ? argv[1] : makeSample(1000);

    // The clock starts after the sample is made and includes engine start and loading, because the
    // mutool time also covers its start and opening the file.
    QElapsedTimer timer;
    timer.start();
    mupdf::Library library;
    library.initialize();
    const pdf::IPDFDocumentPtr document = library.loadDocument(path);
    const std::uint64_t count = document->getPageCount();
    // Printing a sum of what was read gives the reads a visible result.
    double checksum = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        const pdf::IPDFPagePtr page = document->getPage(i);
        checksum += int(page->getRotation()) + page->getBox(pdf::ePageBoxType::TrimBox).x1;
    }
    const double ours = timer.nsecsElapsed() / 1e9;

    timer.restart();
    QProcess mutool;
    mutool.setStandardOutputFile(QProcess::nullDevice());
    mutool.start("mutool", {"pages", QString::fromStdString(path)});
    mutool.waitForFinished(-1);
    const double theirs = timer.nsecsElapsed() / 1e9;

    std::printf("pages: %llu (checksum %.0f)\n", static_cast<unsigned long long>(count), checksum);
    std::printf("engine:      %.4f s, %.0f pages/s, peak memory %ld kB\n", ours, count / ours, peakKilobytes());
    std::printf("mutool pages: %.4f s, %.0f pages/s\n", theirs, count / theirs);
    std::printf("ratio engine/mutool: %.2f\n", ours / theirs);
    return 0;
}

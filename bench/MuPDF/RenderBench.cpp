// Renders one page through the engine's drawing context at 72, 150 and 300 dpi
// and lets `mutool draw` render the same page at the same resolutions.
// Usage: mupdf_render_bench [file.pdf [page-number-from-1]]

#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFDrawingContext.h"
#include "PDF/Objects/IPDFPage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::string path = argc > 1 ? argv[1] : "/usr/share/doc/libtasn1-doc/libtasn1.pdf";
    // The argument counts from 1, while getPage counts from 0.
    const int pageNumber = argc > 2 ? std::atoi(argv[2]) : 5;
    const int repeats = 5;

    mupdf::Library library;
    library.initialize();
    const pdf::IPDFDocumentPtr document = library.loadDocument(path);
    const pdf::IPDFPagePtr page = document->getPage(std::uint64_t(pageNumber - 1));
    const auto media = page->getBox(pdf::ePageBoxType::MediaBox);

    for (const int dpi : {72, 150, 300}) {
        const double scale = dpi / 72.0;
        // Rounding up keeps a partly covered last row or column: 595 x 842 points at 150 dpi give
        // 1239.6 x 1754.2, so the bitmap is 1240 x 1755.
        const pdf::SizeTemplate<int> size{int(std::ceil(media.width() * scale)),
                                          int(std::ceil(media.height() * scale))};
        // Cancels the media box's own offset, for pages whose box does not start at 0,0.
        pdf::Transform2D matrix = pdf::Transform2D::translation(-media.x0, -media.y0);
        matrix.scale(scale, scale);

        QElapsedTimer timer;
        timer.start();
        // Each round makes and clears a new context, so that cost is in the time. Loading the
        // document and fetching the page happened before the clock started.
        for (int i = 0; i < repeats; ++i) {
            auto context = library.createDrawingContext(size, false);
            context->clear({255, 255, 255, 255});
            context->drawPage(page, matrix);
        }
        const double ours = timer.nsecsElapsed() / 1e9 / repeats;

        // Repeating the number, as in "5,5,5,5,5", makes one mutool process draw the page five
        // times. Its start and file opening are thus spread over the five draws, but still
        // included.
        QStringList pages;
        for (int i = 0; i < repeats; ++i)
            pages << QString::number(pageNumber);
        timer.restart();
        QProcess mutool;
        mutool.start("mutool", {"draw", "-r", QString::number(dpi), QString::fromStdString(path), pages.join(',')});
        mutool.waitForFinished(-1);
        const double theirs = timer.nsecsElapsed() / 1e9 / repeats;

        std::printf("%3d dpi (%dx%d): drawPage %.2f ms, mutool draw %.2f ms, ratio %.2f\n", dpi, size.width,
                    size.height, ours * 1e3, theirs * 1e3, ours / theirs);
    }
    return 0;
}

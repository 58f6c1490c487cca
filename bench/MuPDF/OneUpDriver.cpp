// A job in one process: opens a PDF, scans its pages as the background scanner
// does, and writes every page 1-up onto a sheet of its own size. Prints the
// time of each step. Usage: mupdf_one_up source.pdf output.pdf

#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"

#include <QElapsedTimer>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s source.pdf output.pdf\n", argv[0]);
        return 2;
    }
    try {
        QElapsedTimer timer;
        timer.start();
        mupdf::Library library;
        library.initialize();
        const pdf::IPDFDocumentPtr source = library.loadDocument(argv[1]);
        const double load = timer.nsecsElapsed() / 1e9;

        timer.restart();
        source->scanNextNPages(-1);
        const double scan = timer.nsecsElapsed() / 1e9;

        timer.restart();
        const pdf::IPDFOStreamPtr output = library.createOStream(argv[2]);
        for (std::uint64_t i = 0; i < source->getPageCount(); ++i) {
            const pdf::IPDFPagePtr page = source->getPage(i);
            const pdf::RectTemplate<double> media = page->getBox(pdf::ePageBoxType::MediaBox);
            const pdf::RectTemplate<double> sheet{0, 0, media.width(), media.height()};
            output->beginPage(sheet, pdf::eRotation::Rotation0);
            output->addPage({page, sheet, media});
            output->endPage();
        }
        output->finalizeAndReturnDocument();
        const double write = timer.nsecsElapsed() / 1e9;
        std::printf("load %.4f scan %.4f write %.4f\n", load, scan, write);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}

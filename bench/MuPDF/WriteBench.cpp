// Writes one output page per source page (each placed once) and a 2-up output
// through the engine's output stream, and lets qpdf and mutool copy the same
// pages for comparison. Usage: mupdf_write_bench [source.pdf]
// Without a source, 15 copies of a PDF of the system documentation are merged.

#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <sys/resource.h>

#include <cstdio>

namespace {

QString temp(const char* name)
{
    return QDir::temp().filePath(name);
}

double runTool(const QString& program, const QStringList& arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return timer.nsecsElapsed() / 1e9;
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double writeOutput(const mupdf::Library& library, const pdf::IPDFDocumentPtr& source, const QString& path, int perSheet)
{
    QElapsedTimer timer;
    timer.start();
    auto stream = library.createOStream(path.toStdString());
    const std::uint64_t count = source->getPageCount();
    for (std::uint64_t i = 0; i < count; i += perSheet) {
        const auto media = source->getPage(i)->getBox(pdf::ePageBoxType::MediaBox);
        const double width = media.width();
        stream->beginPage({0, 0, width * perSheet, media.height()}, pdf::eRotation::Rotation0);
        for (int k = 0; k < perSheet && i + k < count; ++k) {
            const auto page = source->getPage(i + k);
            const auto box = page->getBox(pdf::ePageBoxType::MediaBox);
            stream->addPage({page, {width * k, 0, width * (k + 1), box.height()}, box, pdf::eRotation::Rotation0,
                             pdf::eFlip::None});
        }
        stream->endPage();
    }
    stream->finalizeAndReturnDocument();
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString source = argc > 1 ? QString(argv[1]) : temp("write-bench-source.pdf");
    if (argc <= 1) {
        QStringList arguments{"merge", "-o", source};
        for (int i = 0; i < 15; ++i)
            arguments << "/usr/share/doc/libtasn1-doc/libtasn1.pdf";
        runTool("mutool", arguments);
    }

    mupdf::Library library;
    library.initialize();
    const auto document = library.loadDocument(source.toStdString());
    const double sourceSize = QFileInfo(source).size();
    std::printf("source: %llu pages, %.0f kB\n", static_cast<unsigned long long>(document->getPageCount()),
                sourceSize / 1024);

    const double oneUp = writeOutput(library, document, temp("write-bench-1up.pdf"), 1);
    const double oneUpSize = QFileInfo(temp("write-bench-1up.pdf")).size();
    const double twoUp = writeOutput(library, document, temp("write-bench-2up.pdf"), 2);
    const double twoUpSize = QFileInfo(temp("write-bench-2up.pdf")).size();
    const double qpdf = runTool("qpdf", {"--empty", "--pages", source, "--", temp("write-bench-qpdf.pdf")});
    const double mutool = runTool("mutool", {"merge", "-o", temp("write-bench-mutool.pdf"), source});
    const double anchor = std::min(qpdf, mutool);

    std::printf("1-up:   %.3f s, %.0f kB (%.2fx source)\n", oneUp, oneUpSize / 1024, oneUpSize / sourceSize);
    std::printf("2-up:   %.3f s, %.0f kB\n", twoUp, twoUpSize / 1024);
    std::printf("peak memory: %ld kB\n", peakKilobytes());
    std::printf("qpdf --empty --pages: %.3f s, %.0f kB\n", qpdf, QFileInfo(temp("write-bench-qpdf.pdf")).size() / 1024.0);
    std::printf("mutool merge:         %.3f s, %.0f kB\n", mutool, QFileInfo(temp("write-bench-mutool.pdf")).size() / 1024.0);
    std::printf("1-up time / faster anchor: %.2f\n", oneUp / anchor);
    return 0;
}

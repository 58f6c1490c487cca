// Rasterises every page of a PDF at 144 dpi to PNG files with the developer
// rasteriser, and lets `mutool draw -r 144 -o out-%d.png` do the same with the
// same file in the same run. Usage: tools_rasterize_bench [file.pdf]
// (without a file, a generated 100-page text PDF).

#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "bench/MuPDF/GeneratedPdf.h"
#include "tools/PageRasters.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    // Offscreen is chosen only when neither variable is set, so a platform or display picked by
    // the user stays in force. It has to come before the application object, which settles its
    // platform while it is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int dpi = 144;
    try {
        pdf::ServiceHooks::instance().engines["mupdf"] = [](const std::string&) {
            return std::make_shared<mupdf::Library>();
        };
        pdf::Services& services = pdf::Services::instance();
        services.init(pdf::Services::inProcessEngine, "");

        // Holds the generated source and both sets of PNG files, and is deleted with them when it
        // goes out of scope, on the early return as well.
        QTemporaryDir folder;
        QString source = argc > 1 ? QString::fromLocal8Bit(argv[1]) : folder.filePath("hundred.pdf");
        if (argc <= 1)
            bench::writeGeneratedPdf(source, 100, bench::PageTree::Balanced);
        QDir(folder.path()).mkpath("ours");
        QDir(folder.path()).mkpath("mutool");

        QElapsedTimer timer;
        timer.start();
        test::rasterizePages(services, source, folder.filePath("ours/out"), dpi, 1, -1);
        const double ours = timer.nsecsElapsed() / 1e9;

        // The clock restarts before the process does, so this time includes starting mutool, while
        // rasterizePages is a call within this process.
        timer.restart();
        QProcess mutool;
        mutool.start("mutool",
                     {"draw", "-r", QString::number(dpi), "-o", folder.filePath("mutool/out-%d.png"), source});
        mutool.waitForFinished(-1);
        const double theirs = timer.nsecsElapsed() / 1e9;
        if (mutool.exitCode() != 0) {
            std::fprintf(stderr, "mutool draw failed: %s\n", mutool.readAllStandardError().constData());
            return 1;
        }

        // The page count is taken from the files found in "ours", so it reports what was written
        // rather than what the source holds.
        const int pages = QDir(folder.filePath("ours")).entryList(QDir::Files).size();
        // A ratio above 1 means that rasterizePages took longer: 6 s against 4 s prints 1.50.
        std::printf("%d pages at %d dpi: rasterizePages %.2f s, mutool draw %.2f s, ratio %.2f\n", pages, dpi, ours,
                    theirs, ours / theirs);
        services.finalize();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

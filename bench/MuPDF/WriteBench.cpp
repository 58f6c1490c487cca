// The writer against qpdf and mutool on the same work.
// In process: one output page per source page (each placed once) and a 2-up
// output of a source. Usage: mupdf_write_bench [source.pdf]; without a
// source, 15 copies of a PDF of the system documentation are merged.
// Whole processes: a job driver (mupdf_one_up: open, scan, write 1-up) on
// generated files of 1,000, 4,000 and 8,000 small pages in a flat and in a
// balanced page tree, beside `mutool merge` and `qpdf --empty --pages` on the
// same file, with the driver's step times; and the output size of a
// generated 500-page file against the source.

#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"
#include "bench/MuPDF/GeneratedPdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// An odd count gives the median a real middle run: index 3 / 2 = 1 after sorting.
constexpr int kRuns = 3;

QString temp(const QString& name)
{
    return QDir::temp().filePath(name);
}

// Bytes as a double, so that the size ratios are not cut to whole numbers. QFileInfo gives 0 for a
// file that does not exist.
double fileSize(const QString& path)
{
    return double(QFileInfo(path).size());
}

struct Run
{
    double seconds = 0;
    QByteArray output;
};

// The time is wall-clock from before the process starts until it has ended, with no timeout. The
// initializer list is evaluated from left to right, so the clock is read before the output is
// collected.
Run runTool(const QString& program, const QStringList& arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    return {timer.nsecsElapsed() / 1e9, process.readAllStandardOutput()};
}

// The run of median time among a few.
Run medianRun(const QString& program, const QStringList& arguments)
{
    std::vector<Run> runs;
    for (int i = 0; i < kRuns; ++i)
        runs.push_back(runTool(program, arguments));
    // Whole runs are sorted, not just their times, so the output returned belongs to the median
    // run. The driver's step times are read from it and must match the total printed beside them.
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
    return runs[runs.size() / 2];
}

long peakKilobytes()
{
    // This is the high-water mark of this process since its start, so it never falls between
    // calls. Tools run as children are not part of it.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Places perSheet consecutive pages side by side on each sheet and returns the seconds taken. With
// five pages and perSheet 2, sheets begin at pages 0, 2 and 4, and the last one has its right half
// empty. The source is already open, so loading is not in the time.
double writeOutput(const mupdf::Library& library, const pdf::IPDFDocumentPtr& source, const QString& path, int perSheet)
{
    QElapsedTimer timer;
    timer.start();
    auto stream = library.createOStream(path.toStdString());
    const std::uint64_t count = source->getPageCount();
    for (std::uint64_t i = 0; i < count; i += perSheet) {
        // The first page of a group sets the slot width and the sheet height for the whole group.
        // Later pages are fitted to that width but keep their own height in the target box.
        const auto media = source->getPage(i)->getBox(pdf::ePageBoxType::MediaBox);
        const double width = media.width();
        stream->beginPage({0, 0, width * perSheet, media.height()}, pdf::eRotation::Rotation0);
        for (int k = 0; k < perSheet && i + k < count; ++k) {
            const auto page = source->getPage(i + k);
            const auto box = page->getBox(pdf::ePageBoxType::MediaBox);
            // Slot k spans width * k to width * (k + 1): for pages 595 points wide, the second
            // slot runs from 595 to 1190.
            stream->addPage({page,
                             {width * k, 0, width * (k + 1), box.height()},
                             box,
                             pdf::eRotation::Rotation0,
                             pdf::eFlip::None});
        }
        stream->endPage();
    }
    // Finalizing comes before the clock is read, so the work of finishing the output counts as
    // writing.
    stream->finalizeAndReturnDocument();
    return timer.nsecsElapsed() / 1e9;
}

// One loaded document serves both the 1-up and the 2-up output. The engine's times leave out
// loading, while the tools' times include process start and opening the source, so the two are not
// like for like; wholeProcessRuns compares complete processes.
void inProcessRuns(const QString& source)
{
    mupdf::Library library;
    library.initialize();
    const auto document = library.loadDocument(source.toStdString());
    const double sourceSize = fileSize(source);
    std::printf("source: %llu pages, %.0f kB\n", static_cast<unsigned long long>(document->getPageCount()),
                sourceSize / 1024);

    const double oneUp = writeOutput(library, document, temp("write-bench-1up.pdf"), 1);
    const double oneUpSize = fileSize(temp("write-bench-1up.pdf"));
    const double twoUp = writeOutput(library, document, temp("write-bench-2up.pdf"), 2);
    const double qpdf = runTool("qpdf", {"--empty", "--pages", source, "--", temp("write-bench-qpdf.pdf")}).seconds;
    const double mutool = runTool("mutool", {"merge", "-o", temp("write-bench-mutool.pdf"), source}).seconds;
    // The engine is held against the quicker tool: with 0.5 s and 0.8 s the anchor is 0.5 s, and a
    // 1-up time of 0.6 s prints 1.20.
    const double anchor = std::min(qpdf, mutool);

    std::printf("1-up:   %.3f s, %.0f kB (%.2fx source)\n", oneUp, oneUpSize / 1024, oneUpSize / sourceSize);
    std::printf("2-up:   %.3f s, %.0f kB\n", twoUp, fileSize(temp("write-bench-2up.pdf")) / 1024);
    std::printf("peak memory: %ld kB\n", peakKilobytes());
    std::printf("qpdf --empty --pages: %.3f s, %.0f kB\n", qpdf, fileSize(temp("write-bench-qpdf.pdf")) / 1024);
    std::printf("mutool merge:         %.3f s, %.0f kB\n", mutool, fileSize(temp("write-bench-mutool.pdf")) / 1024);
    std::printf("1-up time / faster anchor: %.2f\n", oneUp / anchor);
}

void wholeProcessRuns()
{
    // The driver is looked for beside this executable, so both must be in the same directory.
    const QString driver = QCoreApplication::applicationDirPath() + "/mupdf_one_up";
    const QString output = temp("one-up.pdf");
    std::printf("\nwhole processes, median of %d runs; ratios are the job's time or size over the tool's\n", kRuns);
    std::printf("%-9s %5s | %-30s | %-24s | %-24s\n", "tree", "pages", "job s (load scan write)", "mutool merge s (x)",
                "qpdf s (x)");
    for (const bench::PageTree tree : {bench::PageTree::Flat, bench::PageTree::Balanced}) {
        for (const int pages : {1000, 4000, 8000}) {
            // The name carries only the page count, so the balanced file replaces the flat one of
            // the same size. Each file must therefore be written just before its runs.
            const QString source = temp(QString("generated-%1.pdf").arg(pages));
            bench::writeGeneratedPdf(source, pages, tree);
            const Run job = medianRun(driver, {source, output});
            const double jobSize = fileSize(output);
            const Run mutool = medianRun("mutool", {"merge", "-o", temp("mutool.pdf"), source});
            const Run qpdf = medianRun("qpdf", {"--empty", "--pages", source, "1-z", "--", temp("qpdf.pdf")});
            double load = 0, scan = 0, write = 0;
            // The format must match the line the driver prints. If it does not, the steps that
            // were not read stay 0. The total also covers process start and exit, so it is more
            // than the sum of the steps.
            std::sscanf(job.output.constData(), "load %lf scan %lf write %lf", &load, &scan, &write);
            std::printf(
                "%-9s %5d | %6.3f (%5.3f %5.3f %5.3f)    | %6.3f (%4.2f, size %4.2f) | %6.3f (%4.2f, size %4.2f)\n",
                tree == bench::PageTree::Flat ? "flat" : "balanced", pages, job.seconds, load, scan, write,
                mutool.seconds, job.seconds / mutool.seconds, jobSize / fileSize(temp("mutool.pdf")), qpdf.seconds,
                job.seconds / qpdf.seconds, jobSize / fileSize(temp("qpdf.pdf")));
        }
    }

    const QString small = temp("generated-500.pdf");
    bench::writeGeneratedPdf(small, 500, bench::PageTree::Flat);
    // One run is enough, since only the size is used. It writes over the output of the loop above,
    // whose sizes have already been printed.
    runTool(driver, {small, output});
    std::printf("\n500 pages: source %.0f kB, job output %.0f kB (%.3fx source)\n", fileSize(small) / 1024,
                fileSize(output) / 1024, fileSize(output) / fileSize(small));
}

} // namespace

int main(int argc, char** argv)
{
    // The application object must exist before wholeProcessRuns asks for applicationDirPath.
    QCoreApplication app(argc, argv);
    QString source = argc > 1 ? QString(argv[1]) : temp("write-bench-source.pdf");
    if (argc <= 1) {
        // The merge output comes first, then the same input 15 times. The merged file is made
        // again on each run without an argument; a given source is used as it is.
        QStringList arguments{"merge", "-o", source};
        for (int i = 0; i < 15; ++i)
            arguments << "/usr/share/doc/libtasn1-doc/libtasn1.pdf";
        runTool("mutool", arguments);
    }
    inProcessRuns(source);
    wholeProcessRuns();
    return 0;
}

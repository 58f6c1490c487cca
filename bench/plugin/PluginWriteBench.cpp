// A 2-up output with crop marks of a real PDF of 540 pages (15 copies of a
// PDF of the system documentation, or the file given), written once by the
// in-process engine and once by the plug-in inside the stand-in editor, the
// application's remote engine sending its messages straight to the plug-in's
// request processor. Each writer runs in a child process of its own, so that
// each peak memory is its own; the two run in turn, several times, and the
// figures are the medians, the time ratio taken pair by pair.
// Usage: plugin_write_bench [source.pdf] [runs]

#include "PDF/Acrobat/Document.h"
#include "PDF/Acrobat/OStream.h"
#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"
#include "plugin/HostTableBinding.h"
#include "plugin/MessagesProcessor/MessagesProcessor.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatFactory.h"
#include "tests/plugin/InProcessConnection.h"
#include "tools/acrohost/Host.h"
#include "tools/acrohost/document/DocumentWrite.h"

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

QString temp(const QString& name)
{
    return QDir::temp().filePath(name);
}

// Four marks of 10 points at each corner of the placed page, 3 points off it.
void cropMarks(pdf::IPDFOStream& out, const pdf::RectTemplate<double>& page)
{
    const pdf::ColorPtr registration = pdf::ColorUtility::fromCMYK(1, 1, 1, 1);
    for (const double x : {page.x0, page.x1}) {
        for (const double y : {page.y0, page.y1}) {
            const double outX = x == page.x0 ? -1 : 1;
            const double outY = y == page.y0 ? -1 : 1;
            out.addLine({{x + outX * 3, y}, {x + outX * 13, y}, registration, 0.25, {}, 0});
            out.addLine({{x, y + outY * 3}, {x, y + outY * 13}, registration, 0.25, {}, 0});
        }
    }
}

// Two source pages side by side per sheet, with a margin of 20 points for the marks.
void writeTwoUp(pdf::IPDFOStream& out, pdf::IPDFDocument& source)
{
    const std::uint64_t count = source.getPageCount();
    for (std::uint64_t i = 0; i < count; i += 2) {
        const auto media = source.getPage(i)->getBox(pdf::ePageBoxType::MediaBox);
        out.beginPage({0, 0, media.width() * 2 + 40, media.height() + 40}, pdf::eRotation::Rotation0);
        for (std::uint64_t k = 0; k < 2 && i + k < count; ++k) {
            const auto page = source.getPage(i + k);
            const auto box = page->getBox(pdf::ePageBoxType::MediaBox);
            const double x = 20 + media.width() * double(k);
            const pdf::RectTemplate<double> placed(x, 20, x + box.width(), 20 + box.height());
            out.addPageFreeform(
                {page,
                 {1, 0, 0, 1, x - box.x0, 20 - box.y0},
                 {{placed.x0, placed.y0}, {placed.x1, placed.y0}, {placed.x1, placed.y1}, {placed.x0, placed.y1}}});
            cropMarks(out, placed);
        }
        out.endPage();
    }
}

void inProcessEngine(const std::string& source, const std::string& output)
{
    mupdf::Library library;
    library.initialize();
    const auto document = library.loadDocument(source);
    const auto stream = library.createOStream(output);
    writeTwoUp(*stream, *document);
    stream->finalizeAndReturnDocument();
}

void plugin(const std::string& source, const std::string& output)
{
    acrohost::Host host;
    acrobat::sdk::bindHostTables(host.addExtension("bench"), &acrohost::Host::lookupTable);
    fv::MessagesProcessor processor;
    const acrobat::TransportPtr transport = acrohost::test::inProcessTransport(processor);
    acrobat::Document document(transport, fvpipe::LoadDocument, source);
    acrobat::OStream stream(transport, "2-up");
    writeTwoUp(stream, document);
    const auto written = std::dynamic_pointer_cast<acrobat::Document>(stream.finalizeAndReturnDocument());
    acrohost::writeDocument(
        acrobat::AcrobatFactory::instance().getManageable<acrobat::AcrobatDocument>(written->handle())->getPDDoc(),
        output);
}

struct Figures
{
    double seconds = 0;
    long peakKilobytes = 0;
};

// One writer in a child process: its time and peak memory.
Figures runChild(const QString& writer, const QString& source, const QString& output)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {writer, source, output});
    child.waitForFinished(-1);
    Figures figures;
    std::sscanf(child.readAllStandardOutput().constData(), "%lf %ld", &figures.seconds, &figures.peakKilobytes);
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 4) {
        QElapsedTimer timer;
        timer.start();
        (arguments[1] == "plugin" ? plugin : inProcessEngine)(arguments[2].toStdString(), arguments[3].toStdString());
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%f %ld\n", timer.nsecsElapsed() / 1e9, usage.ru_maxrss);
        return 0;
    }

    QString source = arguments.size() > 1 ? arguments[1] : temp("plugin-bench-source.pdf");
    const int runs = arguments.size() > 2 ? std::max(1, arguments[2].toInt()) : 7;
    if (arguments.size() <= 1) {
        QStringList merge{"merge", "-o", source};
        for (int i = 0; i < 15; ++i)
            merge << "/usr/share/doc/libtasn1-doc/libtasn1.pdf";
        QProcess::execute("mutool", merge);
    }
    const QString localOutput = temp("plugin-bench-mupdf.pdf");
    const QString remoteOutput = temp("plugin-bench-plugin.pdf");
    std::vector<Figures> local;
    std::vector<Figures> remote;
    std::vector<double> ratios;
    // The first pair warms the caches and is not counted.
    for (int run = 0; run <= runs; ++run) {
        const Figures inProcess = runChild("mupdf", source, localOutput);
        const Figures plugIn = runChild("plugin", source, remoteOutput);
        if (run == 0)
            continue;
        local.push_back(inProcess);
        remote.push_back(plugIn);
        ratios.push_back(plugIn.seconds / inProcess.seconds);
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    };
    const auto seconds = [&](const std::vector<Figures>& figures) {
        std::vector<double> values;
        for (const Figures& f : figures)
            values.push_back(f.seconds);
        return median(values);
    };
    const auto peak = [&](const std::vector<Figures>& figures) {
        std::vector<double> values;
        for (const Figures& f : figures)
            values.push_back(double(f.peakKilobytes));
        return median(values);
    };
    const double localSize = double(QFileInfo(localOutput).size());
    const double remoteSize = double(QFileInfo(remoteOutput).size());
    std::printf("2-up with crop marks of %s, median of %d runs\n", qPrintable(source), runs);
    std::printf("in-process engine: %.3f s, peak %.0f kB, output %.0f kB\n", seconds(local), peak(local),
                localSize / 1024);
    std::printf("plug-in in editor: %.3f s, peak %.0f kB, output %.0f kB\n", seconds(remote), peak(remote),
                remoteSize / 1024);
    std::printf("time ratio plug-in / in-process: %.2f (target: at most 2)\n", median(ratios));
    std::printf("size ratio plug-in / in-process: %.2f (target: at most 1.1)\n", remoteSize / localSize);
    std::printf("memory ratio plug-in / in-process: %.2f\n", peak(remote) / peak(local));
    return 0;
}

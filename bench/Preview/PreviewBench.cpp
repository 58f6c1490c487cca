// The background preview of a 1-up job of heavy pages on the MuPDF engine,
// in the interface mode, against `mutool draw` of the same source page at the
// same resolution in the same run:
// - first preview: from the first request of sheet 0 at a 1536-pixel long side
//   until its picture is current;
// - redraw: from a margin change (the job is invalidated and the generation
//   advanced, as the preview presenter does) until it is current again;
// both without the quiet time after the last change of the visible range,
// which has passed before the request and is printed apart.
// - memory: every sheet asked for once in a child process with the raster
//   cache and in one without it; the difference in resident memory is what the
//   raster cache added, printed with its page count and the size of one
//   decoded raster bitmap.
// Usage: preview_bench [source.pdf]; without a source, 500 heavy pages are written.
// The children: preview_bench --memory with|without source.pdf

#include "PDF/Jobs/JobServices.h"
#include "PDF/MuPDF/Library.h"
#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/PageBoxes.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "PDF/Preview/PhaseImage.h"
#include "PDF/Preview/Preview.h"
#include "PDF/Preview/PreviewServices.h"
#include "PDF/Preview/RasterCache.h"
#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "app/model/TypeRegistration.h"
#include "app/model/universalLength.h"
#include "basics/MessageDispatcher.h"
#include "basics/SystemInfo.h"
#include "bench/Preview/HeavyPdf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace pdf;

constexpr int kLongSide = 1536;
constexpr int kRedraws = 5;
constexpr int kGeneratedPages = 500;

// The working document: a 1-up job whose sheet is the source page, no margins.
std::shared_ptr<app::model::FVDocument> oneUpJob(const SizeTemplate<double>& page)
{
    app::model::registerMetaTypes();
    auto document = std::make_shared<app::model::FVDocument>();
    app::model::DocumentModel& model = *app::model::getDocumentModel(document.get());
    model.setLayoutType(app::model::DocumentModel::NUp);
    model.setColumns(1);
    model.setRows(1);
    model.setAutomaticGrid(false);
    model.setEnableDuplexPrinter(false);
    toolbox::paper::multi_t width;
    width.set(toolbox::paper::units::pt, page.width);
    toolbox::paper::multi_t height;
    height.set(toolbox::paper::units::pt, page.height);
    model.setSheetWidth(width);
    model.setSheetHeight(height);
    return document;
}

app::model::DocumentModel& model(const std::shared_ptr<app::model::FVDocument>& document)
{
    return *app::model::getDocumentModel(document.get());
}

SizeTemplate<double> firstPageSize(const QString& source)
{
    mupdf::Library engine;
    engine.initialize();
    const RectTemplate<double> crop =
        rotatedPageBox(*engine.loadDocument(source.toStdString())->getPage(0), ePageBoxType::CropBox);
    return {crop.width(), crop.height()};
}

// Starts the registry on MuPDF in the interface mode with the job and opens the source.
std::shared_ptr<app::model::FVDocument> startJob(const QString& source, bool withRasterCache)
{
    const std::shared_ptr<app::model::FVDocument> document = oneUpJob(firstPageSize(source));
    ServiceHooks& hooks = ServiceHooks::instance();
    hooks.runMode = ServiceHooks::eRunMode::Interface;
    hooks.engines["mupdf"] = [](const std::string&) { return std::make_shared<mupdf::Library>(); };
    hooks.workingDocument = [document] { return document; };
    registerJobServices();
    registerPreviewServices();
    if (!withRasterCache)
        hooks.rasterCache = nullptr;
    Services::instance().init(Services::inProcessEngine, "");
    Services::sourceManager()->openSource(source);
    return document;
}

// The request for a picture of the sheet at the 1536-pixel size step.
Preview::Request longSideRequest(std::int32_t sheet, const SizeTemplate<double>& page)
{
    Preview::Request request;
    request.index = sheet;
    const double longSide = std::max(page.width, page.height);
    // Just below the step, which the preview raises to it.
    request.width = std::int64_t((kLongSide - 1) * page.width / longSide);
    request.height = std::int64_t((kLongSide - 1) * page.height / longSide);
    return request;
}

double millisecondsUntilCurrent(Preview& preview, const Preview::Request& request)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        const std::shared_ptr<PhaseImage> picture = preview.requestSheet(request);
        if (picture && picture->isCurrent() && picture->generation() == preview.generation())
            return timer.nsecsElapsed() / 1e6;
        QThread::usleep(100);
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// `mutool draw` of the first page at the resolution that gives the long side, per run.
double mutoolMilliseconds(const QString& source, const SizeTemplate<double>& page)
{
    const double dpi = kLongSide * 72.0 / std::max(page.width, page.height);
    std::vector<double> runs;
    for (int run = 0; run < kRedraws; ++run) {
        QElapsedTimer timer;
        timer.start();
        QProcess mutool;
        mutool.start("mutool", {"draw", "-q", "-r", QString::number(dpi, 'f', 3), "-o", "/dev/null", source, "1"});
        if (!mutool.waitForFinished(-1) || mutool.exitCode() != 0)
            throw std::runtime_error("mutool draw failed: " + mutool.readAllStandardError().toStdString());
        runs.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(runs);
}

void timePreview(const QString& source)
{
    const SizeTemplate<double> page = firstPageSize(source);
    const std::shared_ptr<app::model::FVDocument> document = startJob(source, true);
    // As the preview presenter does.
    MessageDispatcher::instance().registerListener(
        QStringLiteral("ImpositionInvalidated"),
        [](MessageDispatcher::SenderPtr, const QVariant&) { Services::preview()->nextGeneration(); });
    const std::shared_ptr<Preview> preview = Services::preview();
    const std::int64_t quietMs = Services::tuning().quietTimeMs;
    QThread::msleep(static_cast<unsigned long>(quietMs));

    const Preview::Request request = longSideRequest(0, page);
    const double first = millisecondsUntilCurrent(*preview, request);
    std::vector<double> redraws;
    for (int redraw = 1; redraw <= kRedraws; ++redraw) {
        model(document).setContentMarginLeft(app::model::universalLength(toolbox::paper::units::pt, redraw));
        redraws.push_back(millisecondsUntilCurrent(*preview, request));
    }
    const double redraw = median(redraws);
    const double mutool = mutoolMilliseconds(source, page);
    const QSize size = preview->requestSheet(request)->fullSize();

    std::printf("sheet 0 at %d x %d, quiet time %lld ms before each request (not included)\n", size.width(),
                size.height(), static_cast<long long>(quietMs));
    std::printf("first preview %8.1f ms   mutool draw %8.1f ms   ratio %.2f\n", first, mutool, first / mutool);
    std::printf("redraw        %8.1f ms   mutool draw %8.1f ms   ratio %.2f   (median of %d)\n", redraw, mutool,
                redraw / mutool, kRedraws);
    Services::instance().finalize();
}

std::int64_t residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Asks for every sheet once, with the request loop's steps run to the end after
// each, and prints the resident memory, the raster pages and one raster bitmap's bytes.
int memoryChild(const QString& source, bool withRasterCache)
{
    const SizeTemplate<double> page = firstPageSize(source);
    startJob(source, withRasterCache);
    Preview preview(Services::tuning(), 1, nullptr);
    QThread::msleep(static_cast<unsigned long>(Services::tuning().quietTimeMs));
    const IPDFDocumentPtr document = Services::sourceManager()->document();
    const int sheets = int(document->getPageCount());
    for (int sheet = 0; sheet < sheets; ++sheet) {
        preview.requestSheet(longSideRequest(sheet, page));
        while (preview.requestPass()) { }
        // The pictures are not what is measured.
        preview.clear();
    }
    malloc_trim(0);
    const std::int64_t resident = residentKilobytes();

    int rasterPages = 0;
    std::int64_t bitmapBytes = 0;
    if (const std::shared_ptr<RasterCache> cache = Services::rasterCache()) {
        const DocumentLockPtr lock = DocumentLock::acquire(document->getMutex(), "preview_bench");
        for (int index = 0; index < sheets; ++index)
            rasterPages += cache->lookup(document.get(), std::uint64_t(index)) ? 1 : 0;
        const Services::Tuning& tuning = Services::tuning();
        const double resolution = rasterResolution(sSystemInfo());
        const IPDFPagePtr first = RasterCache::unwrap(document->getPage(0));
        const SizeTemplate<int> size =
            Services::rasterSize(first, int(tuning.thumbnailSide), int(tuning.previewSizes.back()), resolution);
        bitmapBytes = Services::renderPage(first, size, ePageBoxType::CropBox)->getImage().sizeInBytes();
        std::fprintf(stderr, "raster copies at %.0f dpi, %d x %d\n", resolution, size.width, size.height);
    }
    std::printf("%lld %d %lld %d\n", static_cast<long long>(resident), rasterPages, static_cast<long long>(bitmapBytes),
                sheets);
    Services::instance().finalize();
    return 0;
}

QList<QByteArray> runMemoryChild(const QString& program, const QString& source, const char* mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {"--memory", mode, source});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        throw std::runtime_error(std::string("the memory run ") + mode + " failed");
    return child.readAllStandardOutput().trimmed().split(' ');
}

void measureMemory(const QString& program, const QString& source)
{
    const QList<QByteArray> with = runMemoryChild(program, source, "with");
    const QList<QByteArray> without = runMemoryChild(program, source, "without");
    const double addedMiB = (with[0].toLongLong() - without[0].toLongLong()) / 1024.0;
    const int pages = with[1].toInt();
    const double bitmapMiB = with[2].toLongLong() / 1024.0 / 1024.0;
    std::printf("every one of %s sheets asked for once: the raster cache added %.1f MiB resident for %d raster "
                "pages (%.2f MiB each); one decoded raster bitmap is %.2f MiB\n",
                with[3].constData(), addedMiB, pages, pages > 0 ? addedMiB / pages : 0.0, bitmapMiB);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    try {
        if (arguments.size() == 4 && arguments[1] == "--memory")
            return memoryChild(arguments[3], arguments[2] == "with");

        QString source = arguments.size() > 1 ? arguments[1] : QString();
        if (source.isEmpty()) {
            source = QDir::temp().filePath(QStringLiteral("preview_bench_heavy.pdf"));
            QElapsedTimer timer;
            timer.start();
            bench::writeHeavyPdf(source, kGeneratedPages);
            std::printf("wrote %d heavy pages in %.1f s: %s\n", kGeneratedPages, timer.nsecsElapsed() / 1e9,
                        qPrintable(source));
        }
        timePreview(source);
        measureMemory(application.applicationFilePath(), source);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}

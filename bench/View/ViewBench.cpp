// The working-document view on 500 heavy pages as a booklet with crop marks,
// the program started in this process as the interface tests start it
// (offscreen):
// - first picture: from the program's start on the job until the first sheet
//   shows its current picture;
// - zoom step: from one step of zooming in until the view has drawn that
//   sheet at its new size;
// each against `mutool draw` of the same sheet, exported by `Folvane --impose`,
// at the same pixel size, best of a few runs.
// Usage: view_bench [source.pdf]; without a source, 500 heavy pages are written.
#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/MainWindow.h"
#include "bench/Preview/HeavyPdf.h"
#include "tests/UserInterface/Fixture/ProgramRun.h"
#include "tests/UserInterface/Fixture/SceneItems.h"
#include "tests/support/IsolatedEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

constexpr int kGeneratedPages = 500;
constexpr int kMutoolRuns = 3;
constexpr int kWaitMilliseconds = 600000;

QVariant js(interface_test::ProgramRun& run, const QString& expression)
{
    QQmlExpression script(run.window().qmlWidget()->rootContext(), nullptr, expression);
    const QVariant value = script.evaluate();
    if (script.hasError())
        throw std::runtime_error(script.error().toString().toStdString());
    return value;
}

QImage currentFirstPicture(interface_test::ProgramRun& run)
{
    if (!js(run, "app.preview.sheets.length > 0 && !app.preview.sheets[0].loading").toBool())
        return {};
    return js(run, "app.preview.sheets[0].image").value<QImage>();
}

void runOrFail(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
}

// The best of a few `mutool draw` runs of the sheet at the picture's size.
double mutoolMilliseconds(const QString& sheets, const QSize& size)
{
    double best = -1;
    for (int run = 0; run < kMutoolRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        runOrFail("mutool", {"draw", "-q", "-w", QString::number(size.width()), "-h", QString::number(size.height()),
                             "-o", "/dev/null", sheets, "1"});
        const double elapsed = clock.nsecsElapsed() / 1e6;
        best = best < 0 ? elapsed : std::min(best, elapsed);
    }
    return best;
}

void printLine(const char* what, double folvane, double mutool, const QSize& size)
{
    std::printf("%-14s %9.1f ms   mutool draw %8.1f ms   ratio %6.2f   (%dx%d px)\n", what, folvane, mutool,
                folvane / mutool, size.width(), size.height());
}

void measure(const QString& source, const QString& preset)
{
    const QString sheets = QDir::temp().filePath("sheets.pdf");
    runOrFail(FOLVANE_PROGRAM, {"--impose", "--ignore-preflight", "--preset=" + preset, source, sheets});

    QElapsedTimer clock;
    clock.start();
    interface_test::ProgramRun run({source, preset});
    QImage first;
    if (!QTest::qWaitFor([&] { return !(first = currentFirstPicture(run)).isNull(); }, kWaitMilliseconds))
        throw std::runtime_error("the first sheet never showed its current picture");
    const double firstMilliseconds = clock.nsecsElapsed() / 1e6;

    QQuickItem* preview = interface_test::findItem("preview");
    if (!preview)
        throw std::runtime_error("no preview in the view");
    // The picture is scaled to the zoom: the step is done once the view has
    // drawn the sheet at its new size from a current picture.
    clock.restart();
    QMetaObject::invokeMethod(preview, "setZoom", Q_ARG(QVariant, "up"));
    if (!QTest::qWaitFor([&] { return !currentFirstPicture(run).isNull(); }, kWaitMilliseconds))
        throw std::runtime_error("the first sheet never showed its picture after zooming");
    run.window().qmlWidget()->grabFramebuffer();
    const double zoomMilliseconds = clock.nsecsElapsed() / 1e6;
    QQuickItem* card = interface_test::findItem("sheetCard");
    if (!card)
        throw std::runtime_error("no sheet card in the view");
    const QSize zoomed(qRound(card->width() - 2), qRound(card->height() - 2));

    std::printf("source: %s\n", qPrintable(QFileInfo(source).fileName()));
    printLine("first picture", firstMilliseconds, mutoolMilliseconds(sheets, first.size()), first.size());
    printLine("zoom step", zoomMilliseconds, mutoolMilliseconds(sheets, zoomed), zoomed);
    QFile::remove(sheets);
}

} // namespace

int main(int argc, char** argv)
{
    const QString named = argc > 1 ? QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath() : QString();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    folvane::test::IsolatedEnvironment environment;
    try {
        QString source = named;
        if (source.isEmpty()) {
            source = QDir::temp().filePath("heavy.pdf");
            bench::writeHeavyPdf(source, kGeneratedPages);
        }
        measure(source, QStringLiteral(BOOKLET_PRESET));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "view_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}

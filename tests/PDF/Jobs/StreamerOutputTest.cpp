/*
 * Exports imposed sheets to PDF files and renders them as preview images through the streamer, on
 * a real source opened by the fixture. Sheets are either built by hand or taken from the
 * imposition manager, and the written files are checked with qpdf, mutool and the library's own
 * loader. The tests cover cancelling, a source that changes on disk, jobs without sheets, page
 * boxes and rotation, text drawn as outlines, aborted renders, and exporting while previews are
 * rendered. Service hooks let a test observe or interrupt the work; they are shared state and are
 * cleared after each test.
 */
#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Jobs/Streamer.h"
#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "app/model/marks/CropMarksParameters.h"
#include "app/model/marks/CustomTextParameters.h"
#include "toolbox/error/exception.h"
#include "toolbox/qt/ui/LongOperation.h"

#include "tests/PDF/Jobs/JobFixture.h"
#include "tests/PDF/Objects/MuPDFServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <cstdio>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using app::model::DocumentModel;
using pdf::imposition::Sheet;
using toolbox::qt::ui::LongOperation;

// A 300 x 200 sheet with source page 0 at its lower left and a bull's eye above it.
std::shared_ptr<Sheet> sheetWithPage()
{
    auto sheet = std::make_shared<Sheet>();
    sheet->size = {300, 200};
    pdf::imposition::sPlacedPage page;
    page.nPage = 0;
    page.rcBleedTarget = page.rcTrimTarget = {0, 0, 100, 150};
    page.rectSource = {0, 0, 100, 150};
    sheet->pages = {page};
    pdf::ImageParameters eye;
    eye.strImageName = ":/Placeholders/missing-bull-eye.pdf";
    eye.rectTarget = {0, 160, 30, 190};
    sheet->images = {eye};
    return sheet;
}

// Waits for the program and returns its exit code. QProcess gives -2 if it cannot be started and
// -1 if it crashes, so a tool that is not installed fails the test instead of being skipped.
int run(const QString& program, const QStringList& arguments)
{
    return QProcess::execute(program, arguments);
}

// A file that cannot be opened and an empty file give the same result, so a test that must tell
// them apart also checks whether the file exists.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class StreamerOutput : public pdf::test::JobOnMuPDF
{
protected:
    void SetUp() override
    {
        JobOnMuPDF::SetUp();
        // The sheets built above name a placeholder image, so the placeholders are loaded before a
        // test draws one.
        pdf::Services::fileManager()->loadPlaceholders();
        // A Gold square at [10 10 20 20] of every page.
        pdf::test::SourcePage page;
        page.spotColors = {"Gold"};
        // Two pages with the same content: enough for a front and a back in the duplex test.
        openSource(std::vector<pdf::test::SourcePage>(2, page));
    }

    void TearDown() override
    {
        // The hooks live in a shared instance, while the lambdas set by the tests capture local
        // variables by reference. Left in place, they would be called in a later test with
        // references to variables that no longer exist.
        pdf::ServiceHooks::instance().previewPageSubstitute = nullptr;
        pdf::ServiceHooks::instance().showExportedDocument = nullptr;
        JobOnMuPDF::TearDown();
    }

    const pdf::Streamer& streamer() const { return *pdf::Services::streamer(); }
    pdf::IPDFDocumentPtr source() const { return pdf::Services::sourceManager()->document(); }

    // As the preview renders: the colours resolved first, then drawn holding the source's lock.
    QImage rendered(int width, int height, const pdf::imposition::SheetConstPtr& sheet,
                    pdf::Streamer::AbortFlag abort = nullptr) const
    {
        const pdf::Streamer::RenderRequest request = streamer().renderRequest(width, height, sheet, source());
        // The lock is a local variable, so it is held until renderSheet has returned its image and
        // is released on leaving this function. The request carries the source, which ensures that
        // the mutex locked is that of the document being drawn.
        const pdf::DocumentLockPtr lock = pdf::DocumentLock::acquire(request.source->getMutex(), "preview");
        return streamer().renderSheet(request, abort);
    }

    // The exporting tests share this path, so a test that cares about an earlier file removes or
    // writes it first.
    const QString output = QDir::temp().filePath(QStringLiteral("imposed.pdf"));
};

TEST_F(StreamerOutput, CancelledExportWritesNothingAndShowsNothing)
{
    int shown = 0;
    pdf::ServiceHooks::instance().showExportedDocument = [&shown](const pdf::IPDFDocumentPtr&) { ++shown; };
    // Cancelled while the fourth sheet is asked for, or while the last one is
    // written, when the export has looked for a cancel for the last time.
    const struct
    {
        const char* when;
        int cancelAt;
        bool whileWriting;
        int asked;
        double progress;
    } cases[] = {{"asking", 3, false, 4, 0.2}, {"writing the last", 9, true, 10, 0.9}};
    for (const auto& c : cases) {
        for (const bool earlierFile : {false, true}) {
            // Starts from a known state, since the previous round may have left its earlier file
            // behind.
            QFile::remove(output);
            if (earlierFile)
                pdf::test::writeFile(output, "an earlier export");
            // The operation is never started here. It is handed to the export, which runs directly
            // on this thread, to carry the cancel and the progress.
            LongOperation operation([](LongOperation*) { return nullptr; }, QStringLiteral("Export"), false);
            int asked = 0;
            const pdf::SheetsProvider provider{10, [&](int place) {
                                                   // Counted before the cancel, so the request that
                                                   // triggers it is included: cancelling at place 3
                                                   // gives 4.
                                                   ++asked;
                                                   if (place == c.cancelAt && !c.whileWriting)
                                                       operation.cancel();
                                                   return sheetWithPage();
                                               }};
            // The progress is set after the look for a cancel, before the sheet is written.
            QObject::connect(&operation, &LongOperation::progressChanged, [&] {
                // The counter is already one ahead of the place being written, hence the + 1. With
                // cancelAt 9 this is true at the tenth sheet.
                if (c.whileWriting && asked == c.cancelAt + 1)
                    operation.cancel();
            });
            streamer().exportToDestination(output, provider, &operation);
            EXPECT_EQ(asked, c.asked) << c.when;
            EXPECT_DOUBLE_EQ(operation.progress(), c.progress) << c.when;
            // A cancelled export must neither create the file nor remove one that was there, so it
            // exists exactly if it did before.
            EXPECT_EQ(QFile::exists(output), earlierFile) << c.when;
            EXPECT_EQ(contents(output), earlierFile ? "an earlier export" : "") << c.when;
        }
    }
    // Checked once for the four runs together, two moments of cancelling with and without an
    // earlier file.
    EXPECT_EQ(shown, 0);
}

// Another program cut or rewrote the file the engine reads the source's objects
// from: its sheets would lack what is gone. The export fails, naming the file,
// and the earlier output stays. A file put in its place leaves the one read whole.
TEST_F(StreamerOutput, AnExportWhoseSourceChangedOnDiskFailsAndKeepsTheEarlierFile)
{
    const struct
    {
        const char* change;
        std::function<void(const QString& path)> make;
    } changes[] = {
        {"cut", [](const QString& path) { QFile::resize(path, QFileInfo(path).size() / 2); }},
        {"rewritten in place",
         [](const QString& path) {
             // The bytes are read before the file is opened for writing, because opening it
             // truncates it. Writing the same number of spaces leaves the size as it was, so
             // comparing sizes alone would not detect this change.
             const QByteArray bytes = contents(path);
             QFile file(path);
             file.open(QIODevice::WriteOnly);
             file.write(QByteArray(bytes.size(), ' '));
         }},
    };
    for (const auto& c : changes) {
        // Opened again for each change, so that the second one does not start from the file the
        // first one cut.
        openSource(2);
        pdf::test::writeFile(output, "an earlier export");
        // The change has to come after opening and before the export, since the point is a source
        // that was good when it was opened.
        c.make(sourcePath);
        try {
            streamer().exportToDestination(output, manager().provider(pdf::eImpositionType::ImpositionExport));
            // Reached just when the export does not throw. It records a failure without ending the
            // loop, so the other change is still tried.
            ADD_FAILURE() << c.change << ": exported";
        } catch (const toolbox::error::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      "The source file '" + sourcePath + "' changed on disk since it was opened; reopen it.")
                << c.change;
        }
        // The failure must not have touched the destination, not even by emptying it.
        EXPECT_EQ(contents(output), "an earlier export") << c.change;
    }

    openSource(2);
    const QString other = pdf::test::writeFile(sourcePath + ".new", "no PDF");
    // The C function is used because it replaces an existing target, which QFile::rename refuses
    // to do. The old file loses its name, but whoever has it open goes on reading the old
    // contents.
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(sourcePath).constData()), 0);
    EXPECT_TRUE(streamer().exportToDestination(output, manager().provider(pdf::eImpositionType::ImpositionExport)));
    EXPECT_EQ(run(QStringLiteral("qpdf"), {QStringLiteral("--check"), output}), 0);
}

TEST_F(StreamerOutput, AJobWithoutSheetsIsAPdfWithoutPages)
{
    // Starts at 1, so that the 0 expected below can come only from the hook having been called
    // with an empty document.
    std::uint64_t shownPages = 1;
    pdf::ServiceHooks::instance().showExportedDocument = [&shownPages](const pdf::IPDFDocumentPtr& document) {
        shownPages = document->getPageCount();
    };
    streamer().exportJobToDestination(output, {});
    EXPECT_EQ(shownPages, 0u);
    EXPECT_EQ(run(QStringLiteral("qpdf"), {QStringLiteral("--check"), output}), 0);
    // Loaded back from disk, so the count is that of the written file and not just of the document
    // passed to the hook.
    EXPECT_EQ(pdf::Services::library()->loadDocument(output.toStdString())->getPageCount(), 0u);
}

TEST_F(StreamerOutput, DuplexJobWithCropMarksAndATextAsOutlines)
{
    model().setLayoutType(DocumentModel::NUp);
    // With the automatic grid off, the single column and row set here stand, so each side holds
    // one page.
    model().setAutomaticGrid(false);
    model().setColumns(1);
    model().setRows(1);
    model().setEnableDuplexPrinter(true);
    model().setFlipBackside(true);
    model().setTrimBoxAroundPages(true);
    setSheet(200, 250);
    // Margins of 50 all round leave 100 x 150 of the 200 x 250 sheet, exactly one page, and give
    // the marks room outside it.
    setMargins(50, 50, 50, 50);
    addMark<app::model::CropMarksParameters>();
    addMark<app::model::CustomTextParameters>()->set_text(QStringLiteral("{filename}, sheet {sheet}"));
    // Two pages, one per side, make one leaf with a front and a back.
    ASSERT_EQ(manager().sheetsCount(), 2);

    streamer().exportToDestination(output, manager().provider(pdf::eImpositionType::ImpositionExport));
    EXPECT_EQ(run(QStringLiteral("qpdf"), {QStringLiteral("--check"), output}), 0);
    // Drawing the pages makes a second program interpret the content, which goes beyond the
    // structural check before it. The %d in the name gives each page its own image.
    EXPECT_EQ(run(QStringLiteral("mutool"), {QStringLiteral("draw"), QStringLiteral("-o"),
                                             QDir::temp().filePath(QStringLiteral("sheet-%d.png")), output}),
              0);

    const pdf::IPDFDocumentPtr written = pdf::Services::library()->loadDocument(output.toStdString());
    ASSERT_EQ(written->getPageCount(), 2u);
    for (std::uint64_t index = 0; index < 2; ++index) {
        const pdf::IPDFPagePtr page = written->getPage(index);
        const pdf::imposition::SheetPtr sheet =
            manager().sheet(static_cast<int>(index), pdf::eImpositionType::ImpositionExport);
        // The flipped back keeps the same boxes as the front. The flip is stored as the page's
        // rotation, so the second page, index 1, has 180 degrees while its media box stays 200 x
        // 250.
        EXPECT_EQ(page->getBox(pdf::ePageBoxType::MediaBox), (pdf::RectTemplate<double>{0, 0, 200, 250}));
        EXPECT_EQ(page->getBox(pdf::ePageBoxType::TrimBox), sheet->trimBox);
        EXPECT_EQ(page->getRotation(), index == 1 ? pdf::eRotation::Rotation180 : pdf::eRotation::Rotation0);
    }

    // Content streams in the clear: the text is filled curves, with no font and no text object.
    const QString expanded = QDir::temp().filePath(QStringLiteral("expanded.pdf"));
    // The qdf form writes streams uncompressed, and without object streams the dictionaries are
    // plain text too, so the searches below can see operators and keys.
    ASSERT_EQ(run(QStringLiteral("qpdf"),
                  {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), output, expanded}),
              0);
    // All of it: binary stream data (a tint function's samples) may come before the glyphs.
    const QByteArray bytes = contents(expanded);
    // The size is passed explicitly because the data may contain zero bytes, at which a conversion
    // without it would stop. Latin-1 maps each byte to one character, so nothing is lost.
    const QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    EXPECT_FALSE(text.contains(QStringLiteral("/Font")));
    // BT opens a text object in PDF. The word boundaries keep it from matching inside a longer
    // word.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\bBT\\b"))));
    // The operator c appends a Bézier curve. With numbers on both sides of it, this is a curve in
    // a content stream and not a stray letter.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\d c \\d"))));
}

TEST_F(StreamerOutput, RenderedSheetShowsItsPages)
{
    // One pixel per sheet unit. Image rows count from the top, so pixel (15, 185) lies at y = 200
    // - 185 = 15 on the sheet, inside the square, and x = 200 is well to the right of the page,
    // which ends at 100.
    const QImage image = rendered(300, 200, sheetWithPage());
    ASSERT_EQ(image.size(), QSize(300, 200));
    // The Gold square of page 0, and paper beside the page.
    EXPECT_NE(image.pixelColor(15, 185), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(200, 100), QColor(Qt::white));
}

TEST_F(StreamerOutput, AnAbortedRenderGivesANullImage)
{
    // The flag is set before the render begins, so this covers an abort that precedes any work.
    std::atomic<bool> abort{true};
    EXPECT_TRUE(rendered(300, 200, sheetWithPage(), &abort).isNull());

    // Stopped while the pages are placed: the page is left open and nothing is rendered.
    abort = false;
    // The hook is called with a page while it is being placed, which makes it a reliable moment to
    // set the flag without a second thread. It returns the page unchanged, so nothing but the
    // abort affects the result.
    pdf::ServiceHooks::instance().previewPageSubstitute = [&abort](const pdf::IPDFPagePtr& page) {
        abort = true;
        return page;
    };
    const auto sheet = sheetWithPage();
    // The page is placed twice, so work is still outstanding when the first placement has set the
    // flag.
    sheet->pages.push_back(sheet->pages.front());
    EXPECT_TRUE(rendered(300, 200, sheet, &abort).isNull());
}

TEST_F(StreamerOutput, ExportAndPreviewShareTheSourceSafely)
{
    // Eight pointers to one and the same sheet, which gives eight output pages per export.
    const std::vector<pdf::imposition::SheetPtr> sheets(8, sheetWithPage());
    // Runs on a pool thread and takes no lock itself, while each preview on this thread holds the
    // source's lock as it draws. Both read the same source document.
    const QFuture<int> exports = QtConcurrent::run([&] {
        int pages = 0;
        for (int round = 0; round < 3; ++round) {
            streamer().exportJobToDestination(output, sheets);
            pages += static_cast<int>(pdf::Services::library()->loadDocument(output.toStdString())->getPageCount());
        }
        return pages;
    });
    int renders = 0;
    // Rendering goes on for as long as the exports run, so the two overlap. The second condition
    // ensures at least one render even if the exports finish first.
    while (!exports.isFinished() || renders == 0) {
        EXPECT_FALSE(rendered(150, 100, sheetWithPage()).isNull());
        ++renders;
    }
    // Three rounds of eight pages make 24. A lower number would mean that an export lost pages
    // while previews were being drawn.
    EXPECT_EQ(exports.result(), 24);
}

} // namespace

/*
 * Checks what a sheet turns into when it is written to an output stream: which calls are made, in
 * what order, and which document locks are held meanwhile. Most tests build a sheet by hand, let
 * the streamer write it to a recording stream and compare the recorded calls as text. Export and
 * preview can give different calls for one sheet, so the flag passed to written() matters.
 * Services, settings and the preview hook are shared by the whole process: the main fixture loads
 * placeholders and a source first and clears the hook afterwards.
 */
#include "PDF/Jobs/Streamer.h"
#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/ResourceFolders.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "basics/Settings.h"

#include "tests/PDF/Jobs/JobFixture.h"
#include "tests/PDF/Jobs/RecordingStream.h"
#include "tests/PDF/Objects/LockProbe.h"
#include "tests/PDF/Objects/MuPDFServices.h"
#include "tests/support/SheetText.h"

#include <QDir>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using pdf::imposition::Sheet;
using pdf::imposition::sPlacedPage;
using pdf::test::RecordingStream;
using testing::ElementsAre;

// Bleed and trim target are the same rectangle, so no expectation depends on which of the two is
// used. The source area of 100 x 150 has the size of the slots in twoPageSheet().
sPlacedPage placed(std::int64_t page, const pdf::RectTemplate<double>& target, std::int32_t angle = 0)
{
    sPlacedPage placed;
    placed.nPage = page;
    placed.rcBleedTarget = target;
    placed.rcTrimTarget = target;
    placed.rectSource = {0, 0, 100, 150};
    placed.angle = angle;
    return placed;
}

// The page is an index into the mark file, not into the source, and may lie beyond its last page.
// beforePages decides whether the mark goes under the pages or above them.
pdf::ImageParameters mark(const std::string& path, bool beforePages, std::int64_t page = 0)
{
    pdf::ImageParameters image;
    image.strImageName = path;
    image.rectTarget = {0, 0, 20, 20};
    image.page = page;
    image.beforePages = beforePages;
    return image;
}

// A 300 x 200 sheet with source pages 0 and 2 in the first and third of three slots.
std::shared_ptr<Sheet> twoPageSheet()
{
    auto sheet = std::make_shared<Sheet>();
    sheet->size = {300, 200};
    // Page -1 marks the empty slot. It must lead to no call at all, so three slots give two page
    // calls.
    sheet->pages = {placed(0, {0, 0, 100, 150}), placed(-1, {100, 0, 200, 150}), placed(2, {200, 0, 300, 150}, 90)};
    return sheet;
}

// Notes for every placement whether the source's and the mark file's documents were locked.
class LockWatchingStream : public RecordingStream
{
public:
    // Only references to the mutexes are kept, so both documents must outlive the stream.
    LockWatchingStream(std::mutex& source, std::mutex& markFile)
        : m_source(source)
        , m_markFile(markFile)
    {
    }

    // The state is noted inside the call, because that is the moment at which the caller must hold
    // the lock of the document it is drawing from.
    void addPage(const pdf::OStreamPageParams& params) override
    {
        locks.push_back("page: source " + state(m_source));
        RecordingStream::addPage(params);
    }

    void addImage(const pdf::OStreamImageParams& params) override
    {
        locks.push_back("image: mark file " + state(m_markFile) + ", source " + state(m_source));
        RecordingStream::addImage(params);
    }

    // One entry per placement in drawing order, so a test sees the order and the locks in a single
    // comparison.
    std::vector<std::string> locks;

private:
    static std::string state(std::mutex& mutex) { return pdf::test::lockedElsewhere(mutex) ? "locked" : "free"; }

    std::mutex& m_source;
    std::mutex& m_markFile;
};

const std::string bullEye = ":/Placeholders/missing-bull-eye.pdf";
const std::string starTarget = ":/Placeholders/missing-star-target.pdf";

// Within this fixture the plain name Streamer means the fixture itself, so the class under test
// has to be written as pdf::Streamer.
class Streamer : public pdf::test::JobOnMuPDF
{
protected:
    // The base class comes first because the services used here are set up for the test by then.
    // The source needs at least three pages, as twoPageSheet() places index 2.
    void SetUp() override
    {
        JobOnMuPDF::SetUp();
        pdf::Services::fileManager()->loadPlaceholders();
        openSource(3);
    }

    // The hook outlives the test, while the lambdas put into it capture local variables by
    // reference. Left in place, it would let a later preview call into a dead stack frame.
    void TearDown() override
    {
        pdf::ServiceHooks::instance().previewPageSubstitute = nullptr;
        JobOnMuPDF::TearDown();
    }

    const pdf::Streamer& streamer() const { return *pdf::Services::streamer(); }

    // A PDF of that many empty 20 x 20 pages.
    static QString writePdf(const QString& path, int pages)
    {
        // The directory may not exist yet, and the output is written to a file inside it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        const pdf::IPDFOStreamPtr output = pdf::Services::library()->createOStream(path.toStdString());
        for (int page = 0; page < pages; ++page) {
            output->beginPage({0, 0, 20, 20}, pdf::eRotation::Rotation0);
            output->endPage();
        }
        // Finalizing completes the file. The returned document is dropped, since callers need only
        // the path.
        output->finalizeAndReturnDocument();
        return path;
    }

    // A custom mark file, loaded as the resource manager loads one.
    static QString addCustomMark(const QString& name, int pages)
    {
        // The file goes into the directory for custom marks and is registered under its full path,
        // which is also the name the tests put into the sheet.
        const QString path =
            writePdf(pdf::resourceDirectory(pdf::eResourceType::CustomMark) + QDir::separator() + name, pages);
        pdf::Services::fileManager()->addResourceFile(path, pdf::eResourceType::CustomMark);
        return path;
    }

    std::vector<std::string> written(const std::shared_ptr<Sheet>& sheet, bool forExport) const
    {
        // A fresh stream for each call keeps the calls of an export apart from those of a preview
        // in the same test.
        const auto stream = std::make_shared<RecordingStream>();
        streamer().writeSheet(stream, sheet, forExport);
        return stream->calls;
    }
};

// The marks are listed in the opposite order to the one expected: the star target comes second in
// the list but is drawn first, because only its beforePages is set.
TEST_F(Streamer, WritesMarksUnderThePagesAndEverythingElseAbove)
{
    const auto sheet = twoPageSheet();
    sheet->trimBox = {10, 10, 290, 190};
    sheet->images = {mark(bullEye, false), mark(starTarget, true)};
    pdf::RectParameters rect;
    rect.rect = {1, 2, 3, 4};
    rect.strokeColor = "$Cmyk::Black";
    rect.strokeWidth = 0.5;
    rect.fillColor = "$Null";
    sheet->rects = {rect};
    pdf::LineParameters line;
    line.pt1 = {0, 0};
    line.pt2 = {10, 0};
    line.color = "$Separation::All";
    sheet->lines = {line};
    pdf::TextParameters text;
    text.text = "Sheet 1";
    text.fontSize = 8;
    text.rectTarget = {0, 160, 300, 170};
    text.color = "$Cmyk::Black";
    sheet->texts = {text};

    const auto stream = std::make_shared<RecordingStream>();
    streamer().writeSheet(stream, sheet, true);
    EXPECT_EQ(stream->kinds(), (std::vector<std::string>{"begin", "box", "image", "page", "page", "image", "rect",
                                                         "line", "glyphs", "end"}));
    EXPECT_EQ(stream->calls.at(0), "begin [0 0 300 200] rotation 0");
    EXPECT_EQ(stream->calls.at(1), "box 3 [10 10 290 190]");
    EXPECT_EQ(stream->calls.at(2), "image 0 of missing-star-target.pdf [0 0 20 20] angle 0");
    EXPECT_EQ(stream->calls.at(3), "page 0 of source.pdf [0 0 100 150] from [0 0 100 150] angle 0");
    EXPECT_EQ(stream->calls.at(4), "page 2 of source.pdf [200 0 300 150] from [0 0 100 150] angle 90");
    EXPECT_EQ(stream->calls.at(5), "image 0 of missing-bull-eye.pdf [0 0 20 20] angle 0");
    // Only the start of the line is compared: it shows that the named black became CMYK 0, 0, 0, 1
    // and that "$Null" means no fill.
    EXPECT_THAT(stream->calls.at(6), testing::StartsWith("rect [1 2 3 4] stroke Color: DeviceCMYK [0, 0, 0, 1] 0.5 "
                                                         "fill none"));
}

TEST_F(Streamer, TheExportLocksEachDocumentOnlyWhileReadingIt)
{
    // Both mutexes are fetched before writing, so the stream can probe them from within its calls.
    // The placeholder is available because SetUp() loaded it.
    std::mutex& source = pdf::Services::sourceManager()->document()->getMutex();
    std::mutex& markFile =
        pdf::Services::fileManager()->placeholderFile(pdf::eResourceType::BullEye)->document->getMutex();
    const auto sheet = twoPageSheet();
    sheet->images = {mark(bullEye, false)};
    const auto stream = std::make_shared<LockWatchingStream>(source, markFile);
    streamer().writeSheet(stream, sheet, true);
    // The source is already free when the mark is drawn: the two locks are taken one after the
    // other and not nested. The empty slot leaves no entry.
    EXPECT_THAT(stream->locks,
                ElementsAre("page: source locked", "page: source locked", "image: mark file locked, source free"));
    EXPECT_FALSE(pdf::test::lockedElsewhere(source));
    EXPECT_FALSE(pdf::test::lockedElsewhere(markFile));
}

TEST_F(Streamer, FlippedSheetsTurnTheirPage)
{
    // Flipping changes the rotation of the output page to 180; its box stays 300 x 200.
    const auto sheet = twoPageSheet();
    sheet->flipped = true;
    EXPECT_EQ(written(sheet, true).front(), "begin [0 0 300 200] rotation 180");
}

TEST_F(Streamer, NoTrimBoxForADegenerateOne)
{
    // Each box is paired with whether it must be written. The first is 390 high but has no width;
    // a width of 1e-17 counts as zero, too, while 1e-3 is a real width.
    const std::vector<std::pair<pdf::RectTemplate<double>, bool>> boxes = {
        {{10, 10, 10, 400}, false},
        {{0, 0, 0, 0}, false},
        // Below magnitude 1 the tolerance is absolute.
        {{0, 0, 1e-17, 5}, false},
        {{0, 0, 1e-3, 5}, true},
    };
    for (const auto& [box, written] : boxes) {
        const auto sheet = twoPageSheet();
        sheet->trimBox = box;
        // A box call, if there is one, directly follows "begin" and so has index 1; otherwise a
        // page call stands there. The loop variable hides the method of the same name, hence
        // this->.
        EXPECT_EQ(this->written(sheet, true).at(1).rfind("box ", 0) == 0, written) << folvane::test::rectText(box);
    }
}

TEST_F(Streamer, PreviewWithoutPagePreviewsShowsGreyAreas)
{
    // With the setting off, each slot that has a page gets a grey area of its target size in place
    // of the page, and the empty slot gets nothing.
    Settings::instance().set(QStringLiteral("showpagepreviews"), false);
    const auto sheet = twoPageSheet();
    EXPECT_THAT(written(sheet, false),
                ElementsAre("begin [0 0 300 200] rotation 0",
                            "rect [0 0 100 150] stroke none 0 fill Color: DeviceRGB [0.95, 0.95, 0.95]",
                            "rect [200 0 300 150] stroke none 0 fill Color: DeviceRGB [0.95, 0.95, 0.95]", "end"));
    // The export draws the pages whatever the setting.
    EXPECT_EQ(written(sheet, true).at(1), "page 0 of source.pdf [0 0 100 150] from [0 0 100 150] angle 0");
}

TEST_F(Streamer, OnlyThePreviewDrawsSubstitutes)
{
    std::vector<std::uint64_t> asked;
    // The hook answers with source page 1, which the sheet does not place. A "page 1" in the calls
    // can therefore only come from the substitute, drawn at the target of the page it replaces.
    pdf::ServiceHooks::instance().previewPageSubstitute = [&asked](const pdf::IPDFPagePtr& page) {
        asked.push_back(page->getIndex());
        return pdf::Services::sourceManager()->document()->getPage(1);
    };
    const auto sheet = twoPageSheet();
    EXPECT_THAT(written(sheet, false), testing::Contains(testing::StartsWith("page 1 of source.pdf [200 0 300 150]")));
    EXPECT_EQ(asked, (std::vector<std::uint64_t>{0, 2}));
    // Emptied first, so that anything found afterwards was asked for by the export.
    asked.clear();
    written(sheet, true);
    EXPECT_TRUE(asked.empty());
}

TEST_F(Streamer, MarkFilePagesWrapAroundAndUnknownNamesFail)
{
    const QString path = addCustomMark(QStringLiteral("two.pdf"), 2);

    const auto sheet = twoPageSheet();
    // The file has two pages, so index 5 wraps to 5 % 2 = 1, the second page.
    sheet->images = {mark(path.toStdString(), false, 5)};
    EXPECT_THAT(written(sheet, true), testing::Contains("image 1 of two.pdf [0 0 20 20] angle 0"));

    // No file was loaded under this name, and it must be refused with an exception rather than
    // skipped.
    sheet->images = {mark("Custom Marks/logo.pdf", false)};
    EXPECT_THAT([&] { written(sheet, true); },
                testing::ThrowsMessage<std::exception>(testing::StrEq("Wrong placeholder name used for resource.")));
}

// The preview takes the source, makes its request and then takes the source's
// lock: the source may change in between, and the render draws the one locked.
TEST_F(Streamer, ARenderDrawsThePagesOfTheSourceItsCallerLocked)
{
    pdf::SourceManager& sources = *pdf::Services::sourceManager();
    const pdf::IPDFDocumentPtr locked = sources.document();
    // The request is made from the document passed in. Opening the next source afterwards must not
    // redirect it.
    const pdf::Streamer::RenderRequest request = streamer().renderRequest(300, 200, twoPageSheet(), locked);
    sources.openSource(writePdf(QDir::temp().filePath(QStringLiteral("next.pdf")), 3));

    std::vector<std::string> drawnFrom;
    // The hook serves as an observer here: it notes the file each page comes from and hands the
    // same page back, so the drawing is unchanged.
    pdf::ServiceHooks::instance().previewPageSubstitute = [&drawnFrom](const pdf::IPDFPagePtr& page) {
        drawnFrom.push_back(
            QFileInfo(QString::fromStdString(page->getDocument()->getFilename())).fileName().toStdString());
        return page;
    };
    // The lock is taken on the document the request was made for, not on the current source, and
    // is held until the end of the test, beyond renderSheet().
    const pdf::DocumentLockPtr rendering =
        pdf::DocumentLock::acquire(locked->getMutex(), "Preview::renderSingleRequest()");
    streamer().renderSheet(request);
    EXPECT_THAT(drawnFrom, ElementsAre("source.pdf", "source.pdf"));
}

// One file can be a job's source and, to a render of the source before it, a
// mark file: a render names the rank it locks each document in, so neither
// breaks the lock order while the file becomes the source or after.
TEST_F(Streamer, AMarkFileOpenedAsTheSourceDuringARenderOfTheSourceBeforeIt)
{
    // Three pages are needed because this file later becomes the source of a sheet that places
    // index 2.
    const QString logo = addCustomMark(QStringLiteral("logo.pdf"), 3);
    const auto sheet = twoPageSheet();
    sheet->images = {mark(logo.toStdString(), true), mark(logo.toStdString(), false), mark(bullEye, false)};
    using Calls = std::vector<std::string>;
    const std::string logoDrawn = "image 0 of logo.pdf [0 0 20 20] angle 0";
    const std::string bullEyeDrawn = "image 0 of missing-bull-eye.pdf [0 0 20 20] angle 0";
    pdf::SourceManager& sources = *pdf::Services::sourceManager();

    // As the source manager opens it, between the marks under the pages and those above.
    pdf::ServiceHooks::instance().previewPageSubstitute = [&logo](const pdf::IPDFPagePtr& page) {
        pdf::Services::fileManager()->openSourceFile(logo);
        return page;
    };
    {
        // The inner scope releases this lock before the source is changed and the next lock is
        // taken.
        const pdf::DocumentLockPtr rendering =
            pdf::DocumentLock::acquire(sources.document()->getMutex(), "Preview::renderSingleRequest()");
        // IsSupersetOf matches each expected entry to a call of its own, so listing logoDrawn
        // twice demands both marks, the one under the pages and the one above.
        EXPECT_THAT(written(sheet, false), testing::IsSupersetOf(Calls{logoDrawn, logoDrawn, bullEyeDrawn}));
    }
    pdf::ServiceHooks::instance().previewPageSubstitute = nullptr;

    sources.openSource(logo);
    // Now the locked source and the mark file are the same file, so the marks have to be drawn
    // while the caller holds the source's lock.
    const pdf::DocumentLockPtr rendering =
        pdf::DocumentLock::acquire(sources.document()->getMutex(), "Preview::renderSingleRequest()");
    const std::string logoPlaced = "page 0 of logo.pdf [0 0 100 150] from [0 0 100 150] angle 0";
    EXPECT_THAT(written(sheet, false), testing::IsSupersetOf(Calls{logoPlaced, logoDrawn, logoDrawn, bullEyeDrawn}));
}

// Placeholders are loaded at start-up; a sheet that names one before is refused.
class StreamerWithoutPlaceholders : public pdf::test::JobOnMuPDF
{ };

TEST_F(StreamerWithoutPlaceholders, AMarkWithoutItsFileFails)
{
    // A source is opened, so the missing placeholder is the one thing that can make the sheet
    // fail.
    openSource(3);
    const auto sheet = twoPageSheet();
    sheet->images = {mark(bullEye, false)};
    EXPECT_THAT([&] { pdf::Services::streamer()->writeSheet(std::make_shared<RecordingStream>(), sheet, true); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StrEq("The mark file :/Placeholders/missing-bull-eye.pdf is not loaded.")));
}

} // namespace

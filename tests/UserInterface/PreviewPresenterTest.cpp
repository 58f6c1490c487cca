// `app.preview`: the sheets it shows, their pictures and overlays, and how an
// invalidation reaches them; the image item that shows a picture.
#include "tests/UserInterface/AppFixture.h"

#include "tests/PDF/Acrobat/ReportedEvents.h"
#include "tests/support/QStringPrinting.h"

#include "PDF/Objects/Info.h"
#include "UserInterface/Preview/PreviewPresenter.h"
#include "UserInterface/Preview/SheetProxy.h"
#include "app/model/DocumentModel.h"
#include "application/Shell/AppController.h"
#include "basics/MessageDispatcher.h"

#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using declarative::PreviewPresenter;
using declarative::SheetProxy;
using interface_test::AppTest;
using interface_test::openSource;

class Preview : public AppTest
{
protected:
    // As the interface's shutdown does: the presenter goes while the services
    // run, then the services stop, so no render is left running at exit.
    void TearDown() override
    {
        app().releaseObjects();
        AppController::instance().shutdown();
    }

    PreviewPresenter& presenter() { return *app().preview(); }
    // The index must lie within the presenter's current list. The card is looked up anew at each
    // use, because a refresh can shorten that list.
    SheetProxy& sheet(int index) { return *qobject_cast<SheetProxy*>(presenter().sheets().at(index)); }

    // The sheet's overlay once it is shown and differs from `old`.
    QVariantList changedRects(int index, const QVariantList& old)
    {
        QVariantList rects;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // The hint is repeated at every poll, since this call is what makes the presenter
                // refresh; waiting alone would not be enough.
                presenter().visibleRangeHint(index, index);
                // The overlay is read once the sheet has finished loading, and the list that
                // passed the comparison is the one returned. After a timeout the failure is
                // recorded and the last list read is returned, which may be empty.
                return !sheet(index).loading() && (rects = sheet(index).rects()) != old;
            },
            20000));
        return rects;
    }

    // Refreshes until the sheets in the range show their current pictures.
    void showSheets(int from, int to)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the test's later
        // checks still run. Both ends of the range are included.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                presenter().visibleRangeHint(from, to);
                for (int index = from; index <= to; ++index) {
                    if (sheet(index).loading() || sheet(index).image().isNull())
                        return false;
                }
                return true;
            },
            20000));
    }

    static void invalidate(bool sizeChanged)
    {
        // The last value says whether the sheet size may have changed too; with true the presenter
        // reads the size again.
        MessageDispatcher::instance().publish("ImpositionInvalidated", nullptr, sizeChanged);
    }
};

TEST_F(Preview, EachSheetNamesItsPagesSlotsAndTheWidthOfItsNumbers)
{
    // Four slots a sheet side: the last side holds what is left over.
    const struct
    {
        int pages;
        // The template has one zero for each digit of the page count: 9 gives "0", 10 gives "00"
        // and 250 gives "000".
        const char* numberTemplate;
        QString lastCount;
    } cases[] = {
        {9, "0", "0 pages, 4 slots"},
        {10, "00", "1 page, 4 slots"},
        {250, "000", "1 page, 4 slots"},
    };
    for (const auto& c : cases) {
        openSource("job.pdf", c.pages);
        const int last = pdf::Info().sheetsCount() - 1;
        showSheets(last, last);
        const QStringList texts = sheet(last).texts();
        EXPECT_EQ(sheet(last).pageNumberTemplate(), c.numberTemplate) << c.pages;
        // Sheets are indexed from 0 but numbered from 1, so index 3 is called "Sheet 4".
        EXPECT_EQ(sheet(last).hints().mid(0, 2), (QStringList{QString("Sheet %1").arg(last + 1), c.lastCount}));
        EXPECT_EQ(texts.size(), 4);
        // A slot without a page has an empty text, so the count in the hint can be checked against
        // the texts: three empty ones of four leave "1 page, 4 slots", and four leave "0 pages, 4
        // slots".
        EXPECT_EQ(QString::number(4 - texts.count("")) + (texts.count("") == 3 ? " page, 4 slots" : " pages, 4 slots"),
                  c.lastCount);
        EXPECT_EQ(sheet(last).rects().size(), 4);
        EXPECT_EQ(sheet(last).angles().size(), 4);
    }
}

TEST_F(Preview, OnlyTheVisibleSheetsHavePicturesAndOneLeavingTheRangeDropsItsOwn)
{
    openSource("job.pdf", 32);
    // The ranges below reach index 3.
    ASSERT_GE(presenter().sheets().size(), 4);
    showSheets(0, 1);
    // Sheet 2 lies just past the range. It has no picture and is not loading, so none was even
    // asked for.
    EXPECT_TRUE(sheet(2).image().isNull());
    EXPECT_FALSE(sheet(2).loading());
    presenter().visibleRangeHint(2, 3);
    // Checked with no event loop in between: the pictures are dropped within the hint itself.
    EXPECT_TRUE(sheet(0).image().isNull());
    EXPECT_FALSE(sheet(0).loading());
}

TEST_F(Preview, AnInvalidationKeepsThePicturesShownUntilCurrentOnesArrive)
{
    openSource("job.pdf", 4);
    showSheets(0, 0);
    const QImage shown = sheet(0).image();
    const QVariantList rects = sheet(0).rects();
    QSignalSpy widthChanged(&presenter(), &PreviewPresenter::sheetWidthChanged);

    invalidate(false);
    // The invalidation is followed by one refresh, which starts the loading; the old picture and
    // overlay must remain until the new ones are there, or the view would blink.
    presenter().visibleRangeHint(0, 0);
    EXPECT_TRUE(sheet(0).loading());
    EXPECT_EQ(sheet(0).image(), shown);
    EXPECT_EQ(sheet(0).rects(), rects);
    showSheets(0, 0);

    invalidate(true); // the same size, read again
    EXPECT_EQ(widthChanged.count(), 0);
    EXPECT_EQ(presenter().sheetWidth(), static_cast<int>(pdf::Info().sheetSize().width));
}

// Where an upright overlay lands once turned a quarter about its centre.
QRectF quarterTurned(const QRectF& page)
{
    // The centre stays and the sides swap: a page 20 wide and 10 high centred on (50, 50) becomes
    // the rectangle at (45, 40), 10 wide and 20 high.
    return QRectF(page.center().x() - page.height() / 2, page.center().y() - page.width() / 2, page.height(),
                  page.width());
}

TEST_F(Preview, AFlippedBackTurnsItsSlotsAndLabelsAboutTheSheetCentre)
{
    // With duplex on, sheet 1 is the back of sheet 0, and eight pages fill the four slots of both.
    model().setEnableDuplexPrinter(true);
    openSource("job.pdf", 8);
    showSheets(1, 1);
    const QVariantList upright = sheet(1).rects();
    const QList<int> uprightAngles = sheet(1).angles();
    ASSERT_EQ(upright.size(), 4);

    model().setFlipBackside(true);
    // The cards change some time after the setting does, so the test waits for an overlay that
    // differs from the upright one.
    const QVariantList flipped = changedRects(1, upright);
    ASSERT_EQ(flipped.size(), upright.size());
    const double width = presenter().sheetWidth();
    const double height = presenter().sheetHeight();
    for (int slot = 0; slot < upright.size(); ++slot) {
        const QRectF before = upright[slot].toRectF();
        const QRectF after = flipped[slot].toRectF();
        // In a half turn about the centre the old right edge becomes the new left one: on a sheet
        // 100 wide, a slot from 10 to 40 ends up from 60 to 90. The same holds for top and bottom.
        EXPECT_NEAR(after.x(), width - before.right(), 1e-6) << slot;
        EXPECT_NEAR(after.y(), height - before.bottom(), 1e-6) << slot;
        EXPECT_EQ(after.size(), before.size()) << slot;
        // The remainder keeps the angle below 360, so a slot already at 180 comes back to 0.
        EXPECT_EQ(sheet(1).angles()[slot], (uprightAngles[slot] + 180) % 360) << slot;
    }
}

TEST_F(Preview, QuarterTurnedSlotsKeepTheShapeOfThePageTheirOverlayTurns)
{
    openSource("job.pdf", 4);
    showSheets(0, 0);
    const QVariantList upright = sheet(0).rects();
    ASSERT_EQ(upright.size(), 4);

    model().setRotate90(true);
    const QVariantList turned = changedRects(0, upright);
    ASSERT_EQ(turned.size(), 4);
    const QRectF onSheet(0, 0, presenter().sheetWidth(), presenter().sheetHeight());
    for (int slot = 0; slot < turned.size(); ++slot) {
        const QRectF page = turned[slot].toRectF();
        // The overlay's rectangle is given as if upright and is turned by its angle when drawn, so
        // the room it takes on the sheet has to be worked out before testing for fit and overlap.
        const QRectF footprint = quarterTurned(page);
        EXPECT_THAT(sheet(0).angles()[slot], ::testing::AnyOf(90, 270)) << slot;
        // The rectangle keeps the proportions it had before the turn, within 0.02. Had its sides
        // been swapped, the turn would be applied twice.
        EXPECT_NEAR(page.width() / page.height(), upright[slot].toRectF().width() / upright[slot].toRectF().height(),
                    0.02)
            << slot;
        EXPECT_TRUE(onSheet.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(footprint)) << slot;
        // Comparing with earlier slots alone covers each pair once. Rectangles that do not meet
        // give an empty intersection, hence an area of 0; neighbours may share less than one
        // square unit.
        for (int other = 0; other < slot; ++other) {
            const QRectF overlap = footprint.intersected(quarterTurned(turned[other].toRectF()));
            EXPECT_LT(overlap.width() * overlap.height(), 1) << slot << " " << other;
        }
    }
}

TEST_F(Preview, ASheetThatCannotBeBuiltIsReportedOnceWhileItIsRetried)
{
    openSource("job.pdf", 2);
    // A card made by the test, apart from those in the presenter's list, so that the test decides
    // when it is invalidated.
    SheetProxy card(presenter(), 0);
    // A damaged preset's layout: no sheet can be built, which the change reports itself.
    model().setLayoutType(static_cast<app::model::DocumentModel::eLayout>(99));
    // The card's own reports; the preflight's checks report the job too.
    const auto reports = [] {
        const auto all = acrobat::test::ReportedEvents::instance().all();
        return std::count_if(all.begin(), all.end(), [](const auto& event) {
            // The match is on the exact text of the function's signature, so renaming the method
            // or changing its signature has to be followed here.
            return event.where().function == "void SheetProxy::updateMarks() const";
        });
    };
    const auto beforeTheCard = reports();
    card.invalidateMarks(); // as the change's notice does
    EXPECT_TRUE(card.hints().isEmpty());
    QTest::qWait(350); // three retries
    EXPECT_TRUE(card.hints().isEmpty());
    // The first attempt and the retries all fail, yet they add one report between them. Counting
    // from beforeTheCard leaves out reports made earlier by other cards.
    EXPECT_EQ(reports() - beforeTheCard, 1);
}

TEST_F(Preview, CardsBeyondAJobThatBecameShorterWaitQuietlyToBeDropped)
{
    openSource("job.pdf", 16);
    model().setLayoutType(app::model::DocumentModel::Booklet_SaddleStitch);
    const int before = presenter().sheets().size();
    showSheets(0, before - 1);

    // Fewer sheets of the same size: the presenter learns of it on its next refresh.
    model().setLayoutType(app::model::DocumentModel::Shuffle);
    // The count is read from the imposition itself, since the presenter's list still has its old
    // length. That is also why the cards from this index on can still be reached below.
    const int after = pdf::Info().sheetsCount();
    ASSERT_LT(after, before);
    for (int index = after; index < before; ++index) {
        sheet(index).invalidateMarks(); // as a picture arriving does
        // The result is not needed: reading the overlay makes the card try to build marks for a
        // sheet that no longer exists.
        sheet(index).rects();
    }
    QTest::qWait(150); // a retry
    // A card past the end has to stay silent, unlike one whose sheet exists but cannot be built.
    EXPECT_THAT(events(), ::testing::IsEmpty());
    // This refresh is what shortens the list.
    presenter().visibleRangeHint(0, after - 1);
    EXPECT_EQ(presenter().sheets().size(), after);
}

} // namespace

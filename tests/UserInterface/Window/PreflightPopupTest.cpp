// The preflight results popup on the real main window: its cards follow the
// checks live, and as the gate before an export it lets the export go on.
#include "tests/UserInterface/Fixture/WindowTest.h"
#include "tests/UserInterface/Window/PreflightChecks.h"
#include "tests/UserInterface/Window/SampleJob.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"

#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/QMLController.h"
#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "app/model/marks/MarksList.h"
#include "application/Shell/AppController.h"
#include "application/TestServer/ItemInput.h"
#include "basics/DialogScript.h"

#include <QDir>
#include <QFont>
#include <QQuickItem>
#include <QTest>

#include <gmock/gmock.h>

#include <thread>

namespace interface_test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// A PDF of two pages, the second with a note on it.
QString annotatedPdf()
{
    // Both pages share one size, so only the annotation on the second can turn a check red. Pages
    // count from 1 in the result: "page(s) 2".
    const std::string page = "/MediaBox [0 0 100 150]";
    return QString::fromStdString(mupdf::test::writeTempFile(
        "annotated.pdf", mupdf::test::buildPdf(
                             mupdf::test::pageTree({page, page + " /Annots [<< /Subtype /Text /Rect [0 0 5 5] >>]"}))));
}

// The popups the queue shows from now on, "" while none is.
class ShownPopups : public QObject
{
    Q_OBJECT

public:
    // The host is known only as a QObject, so signal and slot are matched by name at run time.
    // This needs Q_OBJECT and the moc include at the file's end.
    explicit ShownPopups(QObject& host) { connect(&host, SIGNAL(panelChanged()), this, SLOT(record())); }

    // One entry for each signal received, repeats included; the reader has to collapse them.
    QStringList names;

private slots:
    void record()
    {
        // Having no popup is recorded too, as an empty name, so a gap between two popups stays
        // visible in the list.
        QObject* popup = shownPopup();
        names.append(popup ? popup->objectName() : QString());
    }
};

// The same popup is reached in two ways: from the menu as a plain report, and from the generate
// button as the gate before an export.
class PreflightPopup : public WindowTest
{
protected:
    void openPlain()
    {
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(chooseMenuItem({"View", "Preflight"}));
        waitUntilShown();
    }

    void openGate()
    {
        spix::clickItem(findItem("generatePDFButton"));
        waitUntilShown();
    }

    void waitUntilShown()
    {
        // Popup and host must both be fully opaque, since lampShown() compares drawn pixels and a
        // fade half way would give a blended colour.
        ASSERT_TRUE(QTest::qWaitFor([] {
            QObject* popup = shownPopup();
            return popup && popup->objectName() == "preflightPopup" && popup->property("opacity").toDouble() == 1.0 &&
                   findItem("popupHost")->opacity() == 1.0;
        }));
    }

    // A missing item counts as hidden, so an expected false holds for either.
    static bool shows(const char* objectName)
    {
        QQuickItem* item = findItem(objectName);
        return item && item->isVisible();
    }

    static QString text(const char* objectName) { return findItem(objectName)->property("text").toString(); }

    // The colour drawn at the middle of the card's lamp.
    QColor lampShown(int card) const
    {
        // Reads the drawn pixel and not the property, which proves that the card was really
        // repainted. Scene coordinates are used as framebuffer pixels directly.
        QQuickItem* lamp = findItemBelow(findItem(QStringLiteral("preflightIndicator%1").arg(card)), "preflightLamp");
        const QPointF centre = lamp->mapToScene(QPointF(lamp->width() / 2, lamp->height() / 2));
        return window().qmlWidget()->grabFramebuffer().pixelColor(centre.toPoint());
    }

    // The colour the lamp is set to, painted or not. name() gives lower case "#rrggbb", so
    // expected values are written that way.
    static QString lampColour(int card)
    {
        return findItemBelow(findItem(QStringLiteral("preflightIndicator%1").arg(card)), "preflightLamp")
            ->property("color")
            .value<QColor>()
            .name();
    }
};

TEST_F(PreflightPopup, AnnotationsAndAMissingMarkImageShowOnTheirCards)
{
    start({annotatedPdf()});
    const auto job = app::model::getDocumentModel(AppController::document().get());
    const auto marks = job->marksList();
    ASSERT_TRUE(marks->append(QStringLiteral("app::model::CustomMarkParameters")));
    // No such file was made, so loading the image must fail; the label is what the card then puts
    // in brackets after the file's name.
    marks->at(marks->count() - 1)->setProperty("image", QStringLiteral("Missing.pdf"));
    marks->at(marks->count() - 1)->setProperty("label", QStringLiteral("Logo"));
    // Comes after the edits to the mark, so that the popup opens on results and not on checks
    // still under way.
    waitForChecks();
    openPlain();

    // The card number is also the check's place in the dashboard's list, which lets the loop
    // compare the card's name with preflightCheck() of the same number.
    const struct
    {
        int card;
        const char* lamp;
        const char* border;
        QString details;
    } cards[] = {
        {0, "#ee0000", "#aa0000", "PDF annotations found at page(s) 2\n"},
        {1, "#00ee00", "#eeeeee", "All the source pages have the same size"},
        {3, "#ee0000", "#aa0000", "Unable to load images:\n  - Missing.pdf (used in Logo)"},
    };
    for (const auto& c : cards) {
        QQuickItem* card = findItem(QStringLiteral("preflightIndicator%1").arg(c.card));
        ASSERT_NE(card, nullptr) << c.card;
        EXPECT_EQ(lampColour(c.card), c.lamp) << c.card;
        // The border is an object of its own with its own colour, hence the two property reads.
        EXPECT_EQ(card->property("border").value<QObject*>()->property("color").value<QColor>().name(), c.border)
            << c.card;
        // Only the beginning is compared, so further text after it does not matter.
        EXPECT_THAT(card->property("details").toString().toStdString(), StartsWith(c.details.toStdString()));
        EXPECT_EQ(card->property("name").toString(), preflightCheck(c.card).name());
    }
    // One pixel check ties the colours read as properties above to what is drawn.
    EXPECT_EQ(lampShown(0), QColor("#ee0000"));
    EXPECT_EQ(js("app.preflightDashboard.indicators.length").toInt(), 6);
}

TEST_F(PreflightPopup, TheGateShowsItsBannerAndButtonByTheStatus)
{
    start(sampleBooklet());
    // With the loop stopped, the status set in a round is still there when the gate opens.
    stopChecking();
    const struct
    {
        int status;
        bool banner;
        const char* button;
    } cases[] = {
        {2, true, "Continue Anyway"},
        {3, true, "Continue Anyway"},
        {1, false, "Continue Anyway"},
    };
    for (const auto& c : cases) {
        setCheck(c.status);
        openGate();
        EXPECT_EQ(shows("preflightBanner"), c.banner) << c.status;
        EXPECT_TRUE(shows("preflightCancel"));
        EXPECT_FALSE(shows("preflightClose"));
        EXPECT_EQ(text("preflightContinue"), c.button) << c.status;
        // The popup has to go before the next round, which clicks the generate button of the main
        // window again.
        ASSERT_TRUE(closeShownPopup());
    }
    EXPECT_TRUE(askedDialogs().isEmpty()) << "cancelled every time";
}

TEST_F(PreflightPopup, ThePlainReportHasHelpAndCloseOnlyAndIgnoresReturn)
{
    start(sampleBooklet());
    stopChecking();
    setCheck(3);
    openPlain();
    EXPECT_FALSE(shows("preflightBanner"));
    EXPECT_TRUE(shows("preflightHelp"));
    EXPECT_TRUE(shows("preflightClose"));
    EXPECT_FALSE(shows("preflightCancel"));
    EXPECT_FALSE(shows("preflightContinue"));
    // Kept to be compared after the keys: the very same object must still be shown, not one opened
    // anew.
    QObject* popup = shownPopup();
    pressKeyOnFocus(Qt::Key_Return);
    pressKeyOnFocus(Qt::Key_Enter);
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a wrong
    // reaction time to appear.
    QTest::qWait(100);
    EXPECT_EQ(shownPopup(), popup);
    EXPECT_TRUE(askedDialogs().isEmpty());

    spix::clickItem(findItem("preflightHelp"));
    EXPECT_EQ(program().openedUrls(),
              QList<QUrl>{js("app.websiteUrl('/folvane/tutorials/basics/preflight/')").toUrl()});
    spix::clickItem(findItem("preflightClose"));
    ASSERT_TRUE(QTest::qWaitFor([] { return !shownPopup(); }));
}

TEST_F(PreflightPopup, ReturnInTheGateAsksForTheTargetAndTheProgressFollowsOnceThePopupWent)
{
    start(sampleBooklet());
    waitForChecks();
    setCheck(2);
    openGate();
    const QString target = QDir::temp().filePath("gate out.pdf");
    // Queued before Return is pressed, as the save dialog takes its answer from the script.
    DialogScript::instance().push(target);
    bool progressBeforeGateWent = false;
    // Looks for the progress popup at the moment the gate is destroyed; finding it there would
    // mean that the two overlapped.
    QObject::connect(shownPopup(), &QObject::destroyed,
                     [&] { progressBeforeGateWent = findItem("workInProgressPopup") != nullptr; });
    // Set up only once the gate is open, so the gate's own name is not recorded and the list
    // begins with the gap after it.
    ShownPopups shown(*findItem("popupHost"));
    pressKeyOnFocus(Qt::Key_Return);
    // No popup is shown between the gate and the progress either, so the menu must be enabled as
    // well before the export counts as done.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !shownPopup() && menu().enabled(); }, 60000));
    EXPECT_FALSE(progressBeforeGateWent);
    // Keeps the first of equal names: "", "workInProgressPopup", "" becomes "",
    // "workInProgressPopup".
    shown.names.removeDuplicates();
    EXPECT_THAT(shown.names, ElementsAre("", "workInProgressPopup"));
    ASSERT_EQ(askedDialogs().size(), 1);
    EXPECT_THAT(askedDialogs()[0].toStdString(), StartsWith("saveFile: Save PDF Document"));
    EXPECT_TRUE(QFile::exists(target));
}

TEST_F(PreflightPopup, ACardTurningFromCheckingToOkRepaintsItsLamp)
{
    start(sampleBooklet());
    stopChecking();
    openPlain();
    ASSERT_EQ(lampShown(1), QColor("#00ee00"));
    preflightCheck(1).setStatus(1, {});
    // The status was set on this thread, so the next grab must show it without waiting.
    EXPECT_EQ(lampShown(1), QColor("#cccccc"));
    // Its result comes from the checks' own thread, as the loop's does.
    std::thread([] { preflightCheck(1).setStatus(0, {}); }).join();
    // join() only tells that the status is set. The card may hear of it through this thread's
    // event loop, which qWaitFor keeps running.
    EXPECT_TRUE(QTest::qWaitFor([this] { return lampShown(1) == QColor("#00ee00"); }, 20000));
}

TEST_F(PreflightPopup, ACardGrowsWithItsDetailsAndKeepsThemInsideItsBorder)
{
    start(sampleBooklet());
    stopChecking();
    QStringList pages;
    // The numbers take 9 + 180 + 63 = 252 characters and the 119 separators 238, so the list alone
    // has 490, above the 400 waited for below.
    for (int page = 1; page <= 120; ++page)
        pages.append(QString::number(page));
    // The file name has 90 letters without a space, so the text must also break inside a word to
    // stay within the card.
    const QString details = "PDF annotations found at page(s) " + pages.join(", ") + "\n/srv/print-shop/incoming/" +
                            QString(90, 'x') + ".pdf";
    preflightCheck(0).setStatus(3, details);
    preflightDashboard().refreshStatus();
    openPlain();

    QQuickItem* card = findItem("preflightIndicator0");
    QQuickItem* next = findItem("preflightIndicator1");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([card] { return card->property("details").toString().size() > 400; }));
    QQuickItem* text = findItemBelow(card, "preflightDetails");
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->property("text").toString(), details);
    // Two pixels less on each side leave the border out. Card and text are both mapped to the
    // scene to be comparable.
    const QRectF inside = card->mapRectToScene(card->boundingRect()).adjusted(2, 2, -2, -2);
    // The content size is that of the laid out text, which can be larger than the item holding it.
    const QRectF drawn = text->mapRectToScene(
        QRectF(0, 0, text->property("contentWidth").toReal(), text->property("contentHeight").toReal()));
    EXPECT_GT(drawn.height(), 8 * text->property("font").value<QFont>().pixelSize()) << "wrapped on many lines";
    EXPECT_TRUE(inside.contains(drawn)) << "card " << inside.top() << ".." << inside.bottom() << " x " << inside.left()
                                        << ".." << inside.right() << ", text " << drawn.top() << ".." << drawn.bottom()
                                        << " x " << drawn.left() << ".." << drawn.right();
    // The next card must have moved down: a first card drawn taller without taking the room would
    // overlap it.
    EXPECT_GE(next->mapToScene(QPointF()).y(), card->mapRectToScene(card->boundingRect()).bottom() + 16);
}

TEST_F(WindowTest, ThePreflightPopupsTextsComeUnderPreflight)
{
    ProgramStart options = sampleBooklet();
    options.taggedTexts = true;
    start(options);
    // Emitting the menu's signal opens the popup without looking up an entry by its text, which
    // may be tagged in this run.
    emit declarative::QMLController::instance().window()->menu()->preflight();
    ASSERT_NE(shownPopup(), nullptr);
    for (const char* text : {"[Preflight]Preflight Results", "[Preflight]Help", "[Preflight]Close"})
        EXPECT_TRUE(QTest::qWaitFor([&] { return findItemShowing(text); })) << text;
}

} // namespace
} // namespace interface_test

#include "PreflightPopupTest.moc"

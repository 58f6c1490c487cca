// The working-document view on the bundled sample job: the toolbar, the
// preview's zoom, range and panning, and the export it starts.
#include "tests/UserInterface/Fixture/WindowTest.h"
#include "tests/UserInterface/Window/PreflightChecks.h"
#include "tests/UserInterface/Window/SampleJob.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/application/Shell/ControllerFixture.h"

#include "PDF/Objects/Info.h"
#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/QMLController.h"
#include "application/TestServer/ItemInput.h"
#include "basics/DialogScript.h"
#include "basics/Settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace interface_test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Sends the event to the window at the scene position of the given point, so the window's usual
// delivery decides which item gets it. `button` is the one that caused the event and `buttons` are
// those held afterwards: a move while dragging has no button but the left one held, a release has
// the left button and none held.
void sendMouse(QQuickItem* item, QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF scene = item->mapToScene(at);
    QMouseEvent event(type, scene, scene, item->window()->mapToGlobal(scene.toPoint()), button, buttons,
                      Qt::NoModifier);
    // Delivery is synchronous, so the handlers have run when this returns.
    QCoreApplication::sendEvent(item->window(), &event);
}

// The tests look at the view from two sides: through script expressions on `app`, which reach the
// presenters, and through properties of the QML items found by object name. The helpers look their
// items up on each call and keep no pointer.
class WorkingDocumentView : public WindowTest
{
protected:
    QQuickItem* preview() const { return findItem("preview"); }
    QQuickItem* grid() const { return findItem("previewGrid"); }
    double zoom() { return js("app.preview.zoom").toDouble(); }
    // Functions written in QML take their untyped parameters as QVariant, so the argument has to
    // be passed as one for the call to be matched.
    void setZoom(const char* how) { QMetaObject::invokeMethod(preview(), "setZoom", Q_ARG(QVariant, how)); }
    // Reads a number from the view itself, not from the presenter. A property that does not exist
    // would read as 0.
    double view(const char* property) const { return preview()->property(property).toDouble(); }

    // Until the first sheet shows its current picture.
    void waitForFirstPicture()
    {
        // The length is tested first, as there is no first sheet to ask about until the list is
        // filled. Drawing the picture can take a while, hence the limit of 20 seconds.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return js("app.preview.sheets.length > 0 && !app.preview.sheets[0].loading").toBool(); }, 20000));
    }

    // The grid's scroll position less its origin.
    double gridTop() const { return grid()->property("contentY").toDouble() - grid()->property("originY").toDouble(); }

    // A negative distance pulls the content up and so scrolls towards the end. The distance may go
    // far beyond the area, which tests use to reach the ends whatever the content's height.
    void drag(double dy)
    {
        QQuickItem* area = findItem("previewPanning");
        const QPointF from(area->width() / 2, area->height() / 2);
        sendMouse(area, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // Ten moves make a drag out of what would otherwise be one jump. The tenth lands on the
        // point where the button is released, so the release adds no movement.
        for (int step = 1; step <= 10; ++step)
            sendMouse(area, QEvent::MouseMove, from + QPointF(0, dy * step / 10), Qt::NoButton, Qt::LeftButton);
        sendMouse(area, QEvent::MouseButtonRelease, from + QPointF(0, dy), Qt::LeftButton, Qt::NoButton);
    }

    bool tabActive(const char* tab) const { return findItem(tab)->property("active").toBool(); }
};

TEST_F(WorkingDocumentView, TheSampleBookletShowsItsSheetsWithPicturesOverlaysAndHints)
{
    start(sampleBooklet());
    waitForFirstPicture();
    // The expected count comes from the open document, so it does not depend on the number of
    // sheets in the sample.
    EXPECT_EQ(js("app.preview.sheets.length").toInt(), pdf::Info().sheetsCount());
    EXPECT_FALSE(js("app.preview.sheets[0].image").value<QImage>().isNull());
    EXPECT_EQ(js("app.preview.sheets[0].pageNumberTemplate").toString(), "00");
    const QStringList hints = js("app.preview.sheets[0].hints").toStringList();
    // The list must be long enough before its entries are read by index.
    ASSERT_GE(hints.size(), 2);
    EXPECT_EQ(hints[0], "Sheet 1");
    EXPECT_EQ(hints[1], "2 pages, 2 slots");
    // The sample has eight sheet sides with two pages each, so sixteen pages. In a booklet the
    // outermost side carries the last page beside the first.
    EXPECT_EQ(js("app.preview.sheets[0].texts").toStringList(), (QStringList{"16", "1"}));
    EXPECT_EQ(js("app.preview.sheets[0].rects.length").toInt(), 2);
    // The view opens fitting the page, the first sheet on top.
    EXPECT_EQ(view("visibleRangeFirst"), 0);
}

TEST_F(WorkingDocumentView, TheImageItemShowsItsPictureAndNothingForANullOne)
{
    start(sampleBooklet());
    waitForFirstPicture();
    // Nothing drawn over the picture.
    Settings::instance().setShowPageFrames(false);
    Settings::instance().setShowPageNumbers(false);
    Settings::instance().setShowPageTops(false);
    QQuickItem* image = findItem("sheetImage");
    // The picture's own binding gives way to the test's.
    const auto shown = [&] {
        // Looks at one pixel in the middle of the item, as it was really rendered. The test
        // pictures are filled with a single colour, so scaling them does not change the expected
        // value.
        const QPointF centre = image->mapToScene(QPointF(image->width() / 2, image->height() / 2));
        return window().qmlWidget()->grabFramebuffer().pixelColor(centre.toPoint());
    };
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(40, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const struct
    {
        QImage image;
        // The null picture stands between two others, so a red picture that stayed on the screen
        // would be noticed: white is what lies behind it. The return to red after blue checks that
        // a picture shown before can be shown again.
        QColor colour;
    } steps[] = {{red, Qt::red}, {QImage(), Qt::white}, {blue, Qt::blue}, {red, Qt::red}};
    for (const auto& step : steps) {
        image->setProperty("image", step.image);
        EXPECT_EQ(shown(), step.colour) << step.colour.name().toStdString();
    }
}

TEST_F(WorkingDocumentView, ZoomStepsPassThroughOneAndStayWithinTheLimits)
{
    start(sampleBooklet());
    // The lower zoom limit depends on the shorter side, which must stay at least 96 pixels long.
    const double smallerSide =
        std::min(js("app.preview.sheetWidth").toDouble(), js("app.preview.sheetHeight").toDouble());
    const struct
    {
        // A step multiplies or divides by 1.25, so 1 becomes 1.25 or 0.8. A step that would cross
        // 1 stops there: 0.9 would become 1.125 and 1.1 would become 0.88. Going up from 9 would
        // give 11.25 and is cut to 10. From 0.03, already below the lower limit, even a step down
        // ends on that limit. A word other than the known ones counts as "down", so 2 becomes 1.6.
        double from;
        const char* how;
        double expected;
    } cases[] = {
        {0.9, "up", 1},
        {1.1, "down", 1},
        {1, "up", 1.25},
        {1, "down", 0.8},
        {10, "up", 10},
        {9, "up", 10},
        {0.15, "down", 96 / smallerSide},
        {0.03, "down", 96 / smallerSide},
        {2, "sideways", 1.6},
    };
    for (const auto& c : cases) {
        // Sets the starting zoom on the presenter, so each case is independent of the one before.
        js(QString("app.preview.zoom = %1").arg(c.from));
        setZoom(c.how);
        EXPECT_NEAR(zoom(), c.expected, 1e-6) << c.from << " " << c.how;
    }
}

TEST_F(WorkingDocumentView, FitsWidthPageAndActualSize)
{
    start(sampleBooklet());
    const double width = view("width");
    const double height = view("height");
    const double sheetWidth = js("app.preview.sheetWidth").toDouble();
    const double sheetHeight = js("app.preview.sheetHeight").toDouble();

    setZoom("width");
    // One column has a margin of 32 pixels on either side, together 64.
    EXPECT_NEAR(zoom(), (width - 64) / sheetWidth, 1e-6);
    setZoom("page");
    // The page fit takes the smaller of the two ratios, so neither side of the sheet runs out of
    // the view. Height gives up 60 pixels.
    EXPECT_NEAR(zoom(), std::min((width - 64) / sheetWidth, (height - 60) / sheetHeight), 1e-6);
    setZoom("actual");
    // Sheet sizes are in points, 72 to the inch. On a screen with 96 dots per inch actual size
    // would be a zoom of 96 / 72, about 1.33.
    EXPECT_NEAR(zoom(), QGuiApplication::primaryScreen()->physicalDotsPerInch() / 72, 0.01);

    js("app.toolbar.currentTab = 1");
    // Sets the button's state and sends its signal by hand, the two things the view learns from a
    // press.
    findItem("twoPagesButton")->setProperty("active", true);
    QMetaObject::invokeMethod(findItem("twoPagesButton"), "activated");
    setZoom("width");
    // Two columns have three gaps of 32 pixels, so 96 are taken off before the rest is shared by
    // two sheets.
    EXPECT_NEAR(zoom(), (width - 96) / (2 * sheetWidth), 1e-6);
}

TEST_F(WorkingDocumentView, AFitFitsWhatIsShownUntilAnotherZoom)
{
    start(sampleBooklet());
    const double sheetWidth = js("app.preview.sheetWidth").toDouble();
    const double sheetHeight = js("app.preview.sheetHeight").toDouble();
    // Reads the view's size on each call, so the same formula serves before and after the window
    // is resized. There is one gap more than there are columns: 64 pixels for one, 96 for two.
    const auto pageFit = [&](int columns) {
        return std::min((view("width") - (columns + 1) * 32) / (columns * sheetWidth),
                        (view("height") - 60) / sheetHeight);
    };
    // The view opened fitting the page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view("visibleRangeFirst") == 0; }));
    EXPECT_NEAR(zoom(), pageFit(1), 1e-6);

    // No zoom is asked for here. The fit chosen at the start has to follow the change to two
    // columns by itself.
    spix::clickItem(findItem("twoPagesButton"));
    // Once the cells have their new width.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(zoom() - pageFit(2)) < 1e-6; })) << zoom();
    // Both columns in view, no wider than it.
    EXPECT_LE(view("gridWidth"), view("width"));

    window().resize(window().minimumSize());
    // The resize reaches the view through the layout. Until the view has become narrower,
    // pageFit() would still compute with the old size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view("width") < windowSize.width() - 400; }));
    EXPECT_NEAR(zoom(), pageFit(2), 1e-6);
    EXPECT_EQ(view("visibleRangeFirst"), 0) << "the first row stays on top";

    // A step is a zoom of its own and ends the fit, so going back to one column below must leave
    // the value alone.
    setZoom("up");
    const double chosen = zoom();
    spix::clickItem(findItem("onePageButton"));
    EXPECT_NEAR(zoom(), chosen, 1e-6);
}

TEST_F(WorkingDocumentView, TheMenuAndTheToolbarButtonsZoom)
{
    start(sampleBooklet());
    js("app.preview.zoom = 1");
    ASSERT_TRUE(chooseMenuItem({"View", "Zoom In"}));
    // The next step down starts from this value and leads back to exactly 1.
    EXPECT_NEAR(zoom(), 1.25, 1e-6);
    ASSERT_TRUE(chooseMenuItem({"View", "Zoom Out"}));
    EXPECT_NEAR(zoom(), 1, 1e-6);
    ASSERT_TRUE(chooseMenuItem({"View", "Reset Zoom"}));
    EXPECT_NEAR(zoom(), view("dpiRatio"), 1e-6);

    const struct
    {
        const char* button;
        double from;
        // The expected values are computed once, before the first click, so they hold as long as
        // the view keeps its size.
        double expected;
    } buttons[] = {
        {"zoom-plus", 1, 1.25},
        {"zoom-minus", 1, 0.8},
        {"zoom-actual", 1, view("dpiRatio")},
        {"zoom-width", 1, (view("width") - 64) / js("app.preview.sheetWidth").toDouble()},
        {"zoom-page", 1,
         std::min((view("width") - 64) / js("app.preview.sheetWidth").toDouble(),
                  (view("height") - 60) / js("app.preview.sheetHeight").toDouble())},
    };
    for (const auto& b : buttons) {
        // Puts the zoom back before each click, so the fits have to change it and no button builds
        // on the result of another.
        js(QString("app.preview.zoom = %1").arg(b.from));
        spix::clickItem(findItem(b.button));
        EXPECT_NEAR(zoom(), b.expected, 1e-6) << b.button;
    }
}

// A view of its own on a presenter that stands in for the real one.
QQuickItem* previewOn(QQmlEngine& engine, const QString& presenter)
{
    // Loads the view from the program's resources, while its presenter is a small object made from
    // the QML members passed in as text. The caller owns the returned item, or gets null if it
    // could not be created.
    QQmlComponent component(&engine, QUrl("qrc:/qml/CentralWidget/Preview.qml"));
    QQmlComponent stubComponent(&engine);
    stubComponent.setData(("import QtQml 2.15\nQtObject {" + presenter + "}").toUtf8(), QUrl());
    QObject* standIn = stubComponent.create();
    // The presenter is handed over as an initial property, so it is in place before the view's
    // bindings are first evaluated.
    auto* item =
        qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"preview", QVariant::fromValue(standIn)}}));
    standIn->setParent(item);
    return item;
}

TEST_F(WorkingDocumentView, AFiftyPointSheetIsNeverSmallerThan96PixelsAndNoSheetsGiveNoRange)
{
    start(sampleBooklet());
    // Uses the engine of the running view, so the separate view finds the same imports and
    // context.
    QQmlEngine& engine = *QQmlEngine::contextForObject(preview())->engine();
    std::unique_ptr<QQuickItem> item(
        previewOn(engine, "property var sheets: []; property int sheetWidth: 50; property int sheetHeight: 300; "
                          "property real zoom: 1; property var range: []; "
                          "function visibleRangeHint(first, last) { range = [first, last] }"));
    ASSERT_NE(item, nullptr);
    // The shorter side is 50 points, so the least zoom is 96 / 50 = 1.92. At 1.0 the sheet would
    // be 50 pixels wide and is raised to that limit. At 3.0 it is 150 pixels wide and the value
    // passes unchanged.
    for (const auto& [asked, clamped] : {std::pair{1.0, 1.92}, {0.5, 1.92}, {3.0, 3.0}}) {
        QVariant result;
        QMetaObject::invokeMethod(item.get(), "clampZoom", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, asked));
        EXPECT_NEAR(result.toDouble(), clamped, 1e-9) << asked;
    }
    QMetaObject::invokeMethod(item.get(), "updateVisibleRange");
    // Without sheets there is no first or last one, and -1 stands for both.
    EXPECT_EQ(item->property("visibleRangeFirst").toInt(), -1);
    EXPECT_EQ(item->property("visibleRangeLast").toInt(), -1);

    // Without a sheet size yet the zoom stays finite.
    std::unique_ptr<QQuickItem> empty(previewOn(engine, "property var sheets: []; property int sheetWidth: 0; "
                                                        "property int sheetHeight: 0; property real zoom: 1"));
    QVariant result;
    QMetaObject::invokeMethod(empty.get(), "clampZoom", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, 0.5));
    // The limit of 96 divided by a side of 0 would be infinite, so without a size the value must
    // come back as it was asked.
    EXPECT_EQ(result.toDouble(), 0.5);
}

TEST_F(WorkingDocumentView, ASlotOverlayTurnsAboutItsCentreWithItsTopMarkerOnThePagesTop)
{
    start(sampleBooklet());
    QQmlEngine& engine = *QQmlEngine::contextForObject(preview())->engine();
    QQmlComponent component(&engine, QUrl("qrc:/qml/CentralWidget/PageSlotOverlay.qml"));
    // Declared before the overlays, so it outlives each of them as their parent.
    QQuickItem sheet;
    // A 40 x 100 page, 2x, on a 100 x 40 slot whose top left is (10, 50).
    const struct
    {
        // At zoom 2 the unturned page is the slotRect doubled: (80, 40), 80 x 200, with its centre
        // at (120, 140). A quarter turn about that centre swaps the sides and gives (20, 100), 200
        // x 80. The marker lies a tenth of the page, 20 pixels, inside the top edge. Unturned that
        // is y = 60. At 90 degrees the top faces right, at x = 220 - 20 = 200. At 180 it faces
        // down, at y = 240 - 20 = 220, and at 270 left, at x = 20 + 20 = 40.
        int angle;
        QRectF bounds;
        QPointF topMarker;
    } cases[] = {
        {0, {80, 40, 80, 200}, {120, 60}},
        {90, {20, 100, 200, 80}, {200, 140}},
        {180, {80, 40, 80, 200}, {120, 220}},
        {270, {20, 100, 200, 80}, {40, 140}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QQuickItem> overlay(
            qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"slotRect", QRectF(40, 20, 40, 100)},
                                                                             {"angle", c.angle},
                                                                             {"label", "7"},
                                                                             {"zoom", 2},
                                                                             {"presenter", js("app.preview")}})));
        ASSERT_NE(overlay, nullptr) << component.errorString().toStdString();
        overlay->setParentItem(&sheet);
        // Maps the overlay's corners through its rotation, so the result is the space it takes up
        // on the sheet.
        EXPECT_EQ(overlay->mapRectToItem(&sheet, overlay->boundingRect()), c.bounds) << c.angle;
        // The marker's stem starts a tenth of the page below its top.
        const QPointF marker = overlay->mapToItem(&sheet, QPointF(40, overlay->property("topOffset").toDouble()));
        EXPECT_NEAR(marker.x(), c.topMarker.x(), 6) << c.angle;
        EXPECT_NEAR(marker.y(), c.topMarker.y(), 6) << c.angle;
    }
}

// `first` and `last` count sheets from 0, and both belong to the range. `name` becomes part of the
// test's name, so it may hold letters and digits but no spaces.
struct Range
{
    const char* name;
    double zoom;
    int first;
    int last;
};

class VisibleRange : public WorkingDocumentView, public ::testing::WithParamInterface<Range>
{ };

TEST_P(VisibleRange, TwoSheetsPerRowAreReportedInPairsUpToTheLast)
{
    start(sampleBooklet());
    // The expected ranges are written for eight sheet sides: 0 to 7 covers them all in four rows
    // of two. Another sample would need other numbers.
    ASSERT_EQ(pdf::Info().sheetsCount(), 8);
    spix::clickItem(findItem("twoPagesButton"));
    js(QString("app.preview.zoom = %1").arg(GetParam().zoom));
    // Scrolls to the very top, where 16 pixels of margin show above the first row.
    grid()->setProperty("contentY", grid()->property("originY").toDouble() - 16);
    // The view reports its range some time after a change, so the test waits until both ends
    // match.
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return view("visibleRangeFirst") == GetParam().first && view("visibleRangeLast") == GetParam().last;
    })) << view("visibleRangeFirst")
        << ".." << view("visibleRangeLast");
}

// The sample's eight sheet sides: at zoom 1.5 one row fills the view; at
// 0.16 all four rows show and the rows counted below them are cut off.
INSTANTIATE_TEST_SUITE_P(Rows, VisibleRange,
                         ::testing::Values(Range{"OneRowFillsTheView", 1.5, 0, 1}, Range{"AllRowsShow", 0.16, 0, 7}),
                         [](const ::testing::TestParamInfo<Range>& info) { return std::string(info.param.name); });

// At zoom 1 the rows are higher than the view together, so there is something to pan.
TEST_F(WorkingDocumentView, PanningStopsWithSixteenPixelsOfMarginAtBothEnds)
{
    start(sampleBooklet());
    js("app.preview.zoom = 1");
    drag(-100000);
    // At the far end the last row's lower edge stands 16 pixels above the bottom of the view.
    EXPECT_NEAR(gridTop(), grid()->property("contentHeight").toDouble() - grid()->height() + 16, 0.5);
    drag(100000);
    // The position is counted from the grid's origin, so the margin above the first row makes it
    // negative.
    EXPECT_NEAR(gridTop(), -16, 0.5);
}

TEST_F(WorkingDocumentView, ARightClickListsTheSheetsHintsThenTheZoomEntries)
{
    start(sampleBooklet());
    waitForFirstPicture();
    QQuickItem* card = findItem("sheetCard");
    // A right click needs both the press and the release, sent to the same point of the first
    // card.
    sendMouse(card, QEvent::MouseButtonPress, QPointF(10, 10), Qt::RightButton, Qt::RightButton);
    sendMouse(card, QEvent::MouseButtonRelease, QPointF(10, 10), Qt::RightButton, Qt::NoButton);
    const QStringList asked = askedDialogs();
    ASSERT_EQ(asked.size(), 1);
    // The empty entries are separators: first the sheet's own hints, then the two zoom steps, then
    // the three fits. Comparing the end of the text leaves out whatever the log puts before the
    // list.
    EXPECT_THAT(asked[0].toStdString(),
                ::testing::EndsWith("{Sheet 1; 2 pages, 2 slots; 1x1 spreads grid; ; Zoom Out; Zoom In; ; "
                                    "Zoom to width; Zoom to page; Zoom to actual size}"));
}

// Checks both directions: a click must reach the presenter, and a value set on the presenter must
// move the highlighted tab.
TEST_F(WorkingDocumentView, TheTabsFollowTheToolbarPresenterAndOpeningAFileSelectsLayout)
{
    start(sampleBooklet());
    spix::clickItem(findItem("tabSheet"));
    EXPECT_EQ(js("app.toolbar.currentTab").toInt(), 2);
    js("app.toolbar.currentTab = 0");
    EXPECT_TRUE(tabActive("tabInput"));
    EXPECT_FALSE(tabActive("tabSheet"));
    // The path goes into the script between single quotes, so it must hold neither a quote nor a
    // backslash. The Input tab is active beforehand, which makes the change to Layout visible.
    js("app.loadFile('" + shell_test::writeSourcePdf("other.pdf", 2) + "')");
    EXPECT_TRUE(tabActive("tabLayout"));
    EXPECT_FALSE(tabActive("tabInput"));
}

TEST_F(WorkingDocumentView, TwoPagesPerRowIsStoredAndTheNextDocumentStartsThatWay)
{
    runEarlierProgram(sampleBooklet(), [](ProgramRun&) {
        spix::clickItem(findItem("twoPagesButton"));
        // The fallback is the opposite of the expected value, here and in the last check of the
        // test. A setting that was not stored would therefore fail instead of passing by its
        // default.
        if (Settings::instance().get("PreviewTwoPages", false).toBool() != true)
            throw std::runtime_error("the two-pages button stored nothing");
    });
    start(sampleBooklet());
    // The new program must take the stored choice both into the toolbar's state and into the
    // preview.
    EXPECT_TRUE(findItem("centralWidget")->property("duplex").toBool());
    EXPECT_TRUE(preview()->property("doubleSided").toBool());
    spix::clickItem(findItem("onePageButton"));
    EXPECT_FALSE(Settings::instance().get("PreviewTwoPages", true).toBool());
}

// A one-page PDF filled with the colour ("r g b"), all of the same size.
QString filledPdf(const char* name, const char* colour)
{
    // The page names object 4 as its contents, so the stream has to be added directly after the
    // objects of the page tree.
    std::vector<std::string> objects = mupdf::test::pageTree({"/MediaBox [0 0 300 400] /Contents 4 0 R"});
    // Sets the fill colour and fills a rectangle as large as the page, so its picture consists of
    // that colour.
    objects.push_back(mupdf::test::streamObject("", QByteArray(colour) + " rg 0 0 300 400 re f"));
    return QString::fromStdString(mupdf::test::writeTempFile(name, mupdf::test::buildPdf(objects)));
}

bool showsColour(const QImage& image, QColor colour)
{
    // Compares exactly and stops at the first hit. A null picture has no pixels and gives false,
    // so "shows no red" also holds while nothing is drawn yet.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

// The two documents have the same size, so the page size gives no hint that the old picture is out
// of date.
TEST_F(WorkingDocumentView, ADocumentOfTheSameSizeOpenedNextShowsNoPictureOfThePreviousOne)
{
    start({filledPdf("red.pdf", "1 0 0")});
    waitForFirstPicture();
    const auto sheetImage = [this] { return js("app.preview.sheets[0].image").value<QImage>(); };
    // Without red in the first picture, its absence later would prove nothing.
    ASSERT_TRUE(showsColour(sheetImage(), Qt::red));

    ASSERT_TRUE(js("app.loadFile('" + filledPdf("blue.pdf", "0 0 1") + "')").toBool());
    // The view asks for its sheets again, as it does ten times a second; the
    // new document's picture is not drawn yet.
    js("app.preview.visibleRangeHint(0, 0)");
    EXPECT_FALSE(showsColour(sheetImage(), Qt::red));
    waitForFirstPicture();
    EXPECT_TRUE(showsColour(sheetImage(), Qt::blue));
}

TEST_F(WorkingDocumentView, TheErrorButtonShowsForWarningsAndErrorsOnly)
{
    start(sampleBooklet());
    // Stops the real check, whose results could otherwise replace the status set below.
    stopChecking();
    // Statuses 2 and 3 show the button, 0 and 1 hide it. The 0 comes last, after a shown state, so
    // the test also covers the button going away again.
    for (const auto& [status, shown] : {std::pair{1, false}, {2, true}, {3, true}, {0, false}}) {
        setCheck(status);
        // The status arrives through the event loop, so the button is looked at after the
        // dashboard has taken it over.
        EXPECT_TRUE(QTest::qWaitFor([&] { return preflightDashboard().status() == status; })) << status;
        EXPECT_EQ(findItem("errorButton")->isVisible(), shown) << status;
    }
}

} // namespace
} // namespace interface_test

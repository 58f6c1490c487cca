// The titles that popups carry above their frames stay inside the window, with
// the frames, at the smallest window size, which a first start opens at, and
// at the tests' size.
#include "tests/UserInterface/Fixture/WindowTest.h"
#include "tests/UserInterface/Window/SampleJob.h"

#include "UserInterface/Lumbrix/QmlWidget.h"
#include "basics/Settings.h"

#include <QDirIterator>
#include <QFile>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QTest>

#include <gmock/gmock.h>

namespace interface_test {
namespace {

struct TitledPopup
{
    // Under qrc:/qml/, as the popup queue is asked for it.
    const char* file;
    // The queue's parameters, a JavaScript object.
    const char* parameters;
};

const TitledPopup titledPopups[] = {
    {"Popups/Settings/SettingsPopup.qml", "{}"},
    {"Popups/AboutPopup.qml", "{}"},
    {"CentralWidget/PreflightDashboard.qml", "{beforeImposition: false}"},
    {"CentralWidget/PresetsPopup.qml", "{}"},
    {"Panels/CreepCalculatorPopup.qml", "{}"},
    {"ShuffleEditor/ShuffleEditor.qml", "{presenter: app.makeShuffleEditorPresenter(app.document.model)}"},
};

// The views whose text places a title above a popup's frame.
QStringList viewsWithATitle()
{
    QStringList views;
    for (QDirIterator file(":/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        QFile view(path);
        if (view.open(QIODevice::ReadOnly) && view.readAll().contains("PopupTitle {"))
            views.append(path.mid(QStringLiteral(":/qml/").size()));
    }
    views.sort();
    return views;
}

struct WindowSize
{
    const char* name;
    // Gives the window its size; the tests' own size when null.
    void (*resize)(MainWindow&);
    const char* language;
};

// As a first start shows it, without a size kept from an earlier run.
void firstStartSize(MainWindow& window)
{
    window.adjustSize();
}

void smallestSize(MainWindow& window)
{
    window.resize(window.minimumSize());
}

// Named in the test's name.
void PrintTo(const WindowSize& size, std::ostream* out)
{
    *out << size.name;
}

class PopupTitles : public WindowTest, public ::testing::WithParamInterface<WindowSize>
{
protected:
    QQuickItem& scene() const { return *window().qmlWidget()->rootObject(); }

    void show(const TitledPopup& popup)
    {
        QQmlExpression call(window().qmlWidget()->rootContext(), &scene(),
                            QString("popups().show('%1', %2)").arg(popup.file, popup.parameters));
        call.evaluate();
        ASSERT_FALSE(call.hasError()) << call.error().toString().toStdString();
        ASSERT_TRUE(waitForShownPopup());
    }

    // The item's rectangle in the scene.
    static QRectF placeOf(const QQuickItem& item)
    {
        return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    }
};

std::string text(const QRectF& rect)
{
    return QString("(%1, %2) %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}

TEST_F(PopupTitles, EveryPopupWithATitleIsChecked)
{
    start();
    QStringList checked;
    for (const TitledPopup& popup : titledPopups)
        checked.append(popup.file);
    checked.sort();
    EXPECT_EQ(viewsWithATitle(), checked);
}

TEST_P(PopupTitles, StayInsideTheWindowWithTheirFrames)
{
    const QString language = GetParam().language;
    runEarlierProgram({}, [&language](ProgramRun&) { Settings::instance().setLanguage(language); });
    start(sampleBooklet());
    if (GetParam().resize) {
        GetParam().resize(window());
        ASSERT_TRUE(QTest::qWaitFor([this] { return scene().size() == QSizeF(window().qmlWidget()->size()); }));
        ASSERT_LT(scene().height(), windowSize.height());
    }
    const QRectF inside(0, 0, scene().width(), scene().height());
    for (const TitledPopup& popup : titledPopups) {
        SCOPED_TRACE(popup.file);
        show(popup);
        const auto* title = qobject_cast<QQuickItem*>(findItem("popupTitle"));
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(title->property("text").toString().isEmpty());
        EXPECT_TRUE(inside.contains(placeOf(*title))) << text(placeOf(*title)) << " in " << text(inside);
        const auto* frame = shownPopup()->property("background").value<QQuickItem*>();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(inside.contains(placeOf(*frame))) << text(placeOf(*frame)) << " in " << text(inside);
        // Above the frame, as the design places it.
        EXPECT_LT(placeOf(*title).bottom(), placeOf(*frame).top());
        ASSERT_TRUE(closeShownPopup());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PopupTitles,
                         ::testing::Values(WindowSize{"FirstStart", firstStartSize, "English"},
                                           WindowSize{"Smallest", smallestSize, "English"},
                                           WindowSize{"SmallestInSpanish", smallestSize, "Spanish"},
                                           WindowSize{"TestsSize", nullptr, "English"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace interface_test

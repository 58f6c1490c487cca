// The root view's popup queue: one popup at a time in call order, the menu
// bar disabled meanwhile, views that cannot be shown skipped.
#include "tests/UserInterface/Fixture/WindowTest.h"

#include "tests/application/Presets/LogLines.h"

#include "UserInterface/Lumbrix/QmlWidget.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QTest>
#include <QUrl>

namespace interface_test {
namespace {

class PopupQueue : public WindowTest
{
protected:
    // Asks the queue, in the root view's scope, to show the test popup under the name.
    void show(const QString& path, const QString& name)
    {
        QQmlExpression call(window().qmlWidget()->rootContext(), window().qmlWidget()->rootObject(),
                            QString("popups().show('%1', {name: '%2'})").arg(path, name));
        call.evaluate();
        ASSERT_FALSE(call.hasError()) << call.error().toString().toStdString();
    }

    QString shownName() const { return shownPopup() ? shownPopup()->objectName() : QString(); }

    // Closes the popup shown and waits for the next one: how long it took.
    qint64 closeAndTimeTheNext()
    {
        QObject* closing = shownPopup();
        QElapsedTimer clock;
        QMetaObject::invokeMethod(closing, "close");
        clock.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownPopup() && shownPopup() != closing; }));
        return clock.elapsed();
    }

    const QString popup = QUrl::fromLocalFile(WINDOW_TEST_FOLDER "/qml/QueuedPopup.qml").toString();
};

TEST_F(PopupQueue, ShowsOneAtATimeInCallOrderWithTheMenuBarDisabled)
{
    start();
    EXPECT_TRUE(menu().enabled());
    for (const char* name : {"first", "second", "third"})
        show(popup, name);
    EXPECT_EQ(shownName(), "first");
    EXPECT_FALSE(menu().enabled());
    EXPECT_EQ(openMenu({"File"}), nullptr);

    // Each opens once the one before has faded out.
    EXPECT_GE(closeAndTimeTheNext(), 40);
    EXPECT_EQ(shownName(), "second");
    EXPECT_FALSE(menu().enabled());
    EXPECT_GE(closeAndTimeTheNext(), 40);
    EXPECT_EQ(shownName(), "third");
    ASSERT_TRUE(closeShownPopup());
    EXPECT_EQ(shownPopup(), nullptr);
    EXPECT_TRUE(menu().enabled());
    EXPECT_FALSE(findItem("popupHost")->isVisible());
}

TEST_F(PopupQueue, AViewThatCannotBeShownIsLoggedAndTheNextOpensAtOnce)
{
    start();
    presets_test::LogLines log;
    show(popup, "first");
    show("qrc:/qml/Popups/Missing.qml", "missing");
    show(popup, "second");
    QObject* first = shownPopup();
    QMetaObject::invokeMethod(first, "close");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownName() == "second"; }));
    EXPECT_TRUE(log.entries().filter("Missing.qml").size() == 1) << log.entries().join('\n').toStdString();

    ASSERT_TRUE(closeShownPopup());
    show("qrc:/qml/Popups/Missing.qml", "missing");
    EXPECT_EQ(shownPopup(), nullptr);
    EXPECT_TRUE(menu().enabled());
}

TEST_F(PopupQueue, TheSceneGoingWithAPopupOpenRunsNoCloseSteps)
{
    start();
    show(popup, "first");
    ASSERT_EQ(shownName(), "first");
    window().qmlWidget()->setSource(QUrl());
    QTest::qWait(100); // longer than the close steps' delay
    EXPECT_FALSE(menu().enabled()) << "the close steps gave the bar back";
}

} // namespace
} // namespace interface_test

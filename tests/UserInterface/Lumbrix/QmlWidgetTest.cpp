/*
 * Tests QmlWidget with small scenes written to a temporary folder: its place among its parents,
 * the picture it draws, its controls style and the warnings its engine reports. writeScene turns
 * QML text into a file to load; reportedWarnings loads such a file and waits for the engine's
 * warnings, which the tests match as text.
 */
#include "UserInterface/Lumbrix/QmlWidget.h"

#include "UserInterface/Lumbrix/QmlUserInterface.h"
#include "basics/DialogScript.h"

#include <QFile>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The scene file goes when the folder object does, so the folder must outlive its use. The local
// QFile closes on return, which writes the text out before the caller loads it.
QUrl writeScene(const QTemporaryDir& folder, const QByteArray& qml)
{
    const QString path = folder.filePath("Scene.qml");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(qml);
    return QUrl::fromLocalFile(path);
}

// The warnings the scene reports: at its load, or from a call it queued.
std::vector<std::string> reportedWarnings(const QByteArray& qml)
{
    QTemporaryDir folder;
    QmlWidget widget(nullptr, nullptr);
    std::vector<std::string> reported;
    QObject::connect(widget.engine(), &QQmlEngine::warnings, [&](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            reported.push_back(warning.description().toStdString());
    });
    widget.setSource(writeScene(folder, qml));
    // Ends as soon as something is reported; a scene without a warning runs into the time limit
    // and fails here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !reported.empty(); }));
    return reported;
}

} // namespace

TEST(QmlWidget, IsAChildOfItsParentAndDrawsItsSceneSizedToTheWidget)
{
    QTemporaryDir folder;
    QWidget window;
    auto* widget = new QmlWidget(&window, &window);
    EXPECT_EQ(widget->parentWidget(), &window);
    EXPECT_EQ(widget->qmlUserInterface()->parent(), &window);

    widget->setSource(writeScene(folder, R"(
import QtQuick 2.15
Rectangle {
    color: "#3a7bd5"
    Rectangle { x: 10; y: 10; width: 20; height: 20; color: "#d5533a" }
})"));
    widget->resize(200, 100);
    window.show();
    const QImage image = widget->grabFramebuffer();

    ASSERT_EQ(image.size(), QSize(200, 100));
    // This point is inside the small square, which covers 10 to 29 both ways. The next one lies
    // near the far corner, where blue shows that the root, given no size of its own, fills the
    // widget.
    EXPECT_EQ(image.pixelColor(20, 20), QColor("#d5533a"));
    EXPECT_EQ(image.pixelColor(190, 90), QColor("#3a7bd5"));
}

TEST(QmlWidget, FixesTheControlsStyleWhateverTheEnvironmentSays)
{
    // Set before the widget is made, so the expected style has to win over a variable already
    // there.
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    QmlWidget widget(nullptr, nullptr);
    EXPECT_EQ(QQuickStyle::name(), "Default");
}

TEST(QmlWidget, QmlErrorsReachTheEnginesWarnings)
{
    EXPECT_THAT(reportedWarnings("import QtQuick 2.15\nItem { width: noSuchItem.width }"),
                testing::ElementsAre(testing::HasSubstr("noSuchItem is not defined")));
    // This scene cannot load at all, while the one above loads and fails in a binding.
    EXPECT_THAT(reportedWarnings("import QtQuick 2.15\nItem { NoSuchType {} }"),
                testing::ElementsAre(testing::HasSubstr("NoSuchType is not a type")));
}

TEST(QmlWidget, AnExceptionInAUiCallbackIsReportedAsAWarning)
{
    // Pushed before the scene loads, because the question is asked on completion; the yes makes
    // the callback run into its missing function.
    DialogScript::instance().push("yes");
    EXPECT_THAT(reportedWarnings(R"(
import QtQuick 2.15
import LumbrixUI 2.0
Item {
    Component.onCompleted: Ui.yesNoMessage("Deleting Preset", "Sure?", function() { noSuchFunction() })
})"),
                testing::ElementsAre(testing::HasSubstr("noSuchFunction is not defined")));
}

/*
 * Drives QtQmlBot through its JSON-RPC server, as a remote client would, and compares the replies
 * with the state of the windows and items in the same process. The parameterised tests run twice,
 * with the scene in a QQuickView and in a QQuickWidget, and expect the same from both. Their
 * fixture builds the scene, starts the server and then connects the client; result() and error()
 * each send one call and check which kind of reply it got. The plain tests at the end cover the
 * menus of a QMainWindow and quitting the event loop.
 */
#include "application/TestServer/QtQmlBot.h"
#include "application/TestServer/AnyRpcServer.h"
#include "tests/application/TestServer/RpcClient.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QMainWindow>
#include <QMenuBar>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using testserver_test::RpcClient;

namespace {

const QUrl sceneUrl("qrc:/testserver/scene.qml");

// The test scene, shown offscreen in a top-level window or in a widget.
class Scene
{
public:
    virtual ~Scene() = default;
    // The first part of each item path. It must equal the object name that the constructor gives
    // the window.
    virtual QString windowName() const = 0;
    virtual QQuickItem* root() const = 0;

    // findChild searches below the root, not the root itself, and gives null for an unknown name.
    // property() uses the result unchecked, so it may only be asked about items that exist in the
    // scene.
    QQuickItem* item(const char* name) const { return root()->findChild<QQuickItem*>(name); }
    QVariant property(const char* itemName, const char* property) const { return item(itemName)->property(property); }
};

class ViewScene : public Scene
{
public:
    ViewScene()
    {
        m_view.setObjectName("view");
        // The root item follows the size of the window, so the scene fills the 240 by 160 set
        // below whatever size the QML declares.
        m_view.setResizeMode(QQuickView::SizeRootObjectToView);
        m_view.setSource(sceneUrl);
        m_view.resize(240, 160);
        m_view.show();
    }
    QString windowName() const override { return "view"; }
    QQuickItem* root() const override { return m_view.rootObject(); }

private:
    QQuickView m_view;
};

class WidgetScene : public Scene
{
public:
    WidgetScene()
    {
        m_host.setObjectName("host");
        auto* layout = new QVBoxLayout(&m_host);
        // With margins the scene would be smaller than its window, unlike the one in ViewScene.
        layout->setContentsMargins(0, 0, 0, 0);
        // Made without a parent: adding it to the layout makes it a child of m_host, which then
        // deletes it. The member is only a pointer for root().
        m_quickWidget = new QQuickWidget;
        m_quickWidget->setResizeMode(QQuickWidget::SizeRootObjectToView);
        m_quickWidget->setSource(sceneUrl);
        layout->addWidget(m_quickWidget);
        m_host.resize(240, 160);
        m_host.show();
    }
    QString windowName() const override { return "host"; }
    QQuickItem* root() const override { return m_quickWidget->rootObject(); }

private:
    QWidget m_host;
    QQuickWidget* m_quickWidget;
};

enum class Host { View, Widget };

void PrintTo(Host host, std::ostream* out)
{
    *out << (host == Host::View ? "QQuickView" : "QQuickWidget");
}

class QtQmlBotOverSocket : public testing::TestWithParam<Host>
{
protected:
    void SetUp() override
    {
        if (GetParam() == Host::View)
            scene = std::make_unique<ViewScene>();
        else
            scene = std::make_unique<WidgetScene>();
        // root() is null when the QML did not load. A fatal failure in SetUp also keeps the test
        // body from running, so the tests can rely on the scene, the server and the client.
        ASSERT_NE(scene->root(), nullptr);
        ASSERT_TRUE(bot.runTestServer(server)) << server.errorString().toStdString();
        client = std::make_unique<RpcClient>(server.port());
    }

    // path() gives the window itself, such as "view", and path("label") gives "view/label". An
    // empty argument counts as none, so a path with a trailing slash has to be put together by the
    // caller.
    QString path(const QString& below = {}) const
    {
        return below.isEmpty() ? scene->windowName() : scene->windowName() + "/" + below;
    }
    // An error reply is recorded as a failure, but the test goes on with an undefined value. That
    // does not equal QJsonValue(), so comparing with QJsonValue() shows that the reply carried a
    // result and that it was null.
    QJsonValue result(const QString& method, const QJsonArray& params)
    {
        const QJsonObject reply = client->call(method, params);
        EXPECT_FALSE(reply.contains("error")) << QJsonDocument(reply).toJson().toStdString();
        return reply["result"];
    }
    // An unexpected success is caught by the code: without an "error" member the object is empty,
    // its code reads as 0 and its message as empty text.
    QString error(const QString& method, const QJsonArray& params, int code = spix::rpc_error::commandFailed)
    {
        const QJsonObject error = client->call(method, params)["error"].toObject();
        EXPECT_EQ(error["code"].toInt(), code);
        return error["message"].toString();
    }

    // Members are destroyed in reverse order: the client, the server, the bot and last the scene.
    // The server thus goes before the bot, as in the quit test below. Reordering these lines
    // changes that.
    std::unique_ptr<Scene> scene;
    spix::QtQmlBot bot;
    // Made with port 0, so the client has to ask port() for the one in use.
    spix::AnyRpcServer server{0};
    std::unique_ptr<RpcClient> client;
};

// An image without pixels, such as one that failed to load, also counts as flat, so the callers
// check the size first.
bool isOneFlatColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

} // namespace

TEST_P(QtQmlBotOverSocket, TellsWhetherAnItemExistsAndIsVisible)
{
    // An item can be named through its parent or directly below the window, so "panel/box" and
    // "box" are both found. Unknown names, an unknown window, a trailing slash and an empty path
    // must answer false and not an error, as result() fails on an error reply.
    const std::pair<QString, bool> cases[] = {
        {path(), true},
        {path("scene"), true},
        {path("label"), true},
        {path("panel/box"), true},
        {path("box"), true},
        {path("hidden"), false},
        {path("insideHidden"), false},
        {path("missing"), false},
        {path("label/missing"), false},
        {"nowhere/label", false},
        {path("") + "/", false},
        {"", false},
    };
    for (const auto& [itemPath, visible] : cases)
        EXPECT_EQ(result("existsAndVisible", {itemPath}), visible) << itemPath.toStdString();
}

TEST_P(QtQmlBotOverSocket, ReadsAndWritesPropertiesAsText)
{
    EXPECT_EQ(result("getStringProperty", {path("label"), "text"}), "Ready");
    EXPECT_EQ(result("getStringProperty", {path("box"), "color"}), "#ff0000");
    EXPECT_EQ(result("setStringProperty", {path("label"), "text", "Changed"}), QJsonValue());
    EXPECT_EQ(scene->property("label", "text"), "Changed");
    // The text is converted to the type of the property: "50" is stored as the number 50, while
    // "wide" further down is refused.
    EXPECT_EQ(result("setStringProperty", {path("panel"), "width", "50"}), QJsonValue());
    EXPECT_EQ(scene->property("panel", "width"), 50.0);

    EXPECT_EQ(error("getStringProperty", {path("label"), "nonsense"}),
              "getStringProperty: item '" + path("label") + "' has no property 'nonsense'");
    EXPECT_EQ(error("setStringProperty", {path("label"), "nonsense", "x"}),
              "setStringProperty: item '" + path("label") + "' has no property 'nonsense'");
    // QObject::setProperty adds a dynamic property when it does not know the name, which would
    // hide the mistake. The refused call must not leave one behind.
    EXPECT_FALSE(scene->item("label")->dynamicPropertyNames().contains("nonsense"));
    EXPECT_EQ(error("getStringProperty", {path("label"), "parent"}),
              "getStringProperty: property 'parent' of item '" + path("label") + "' holds no text");
    EXPECT_EQ(error("setStringProperty", {path("panel"), "data", "x"}),
              "setStringProperty: property 'data' of item '" + path("panel") + "' takes no text");
    // "data" is the list that holds the panel's children, the box among them, so the refused write
    // must not have emptied it.
    EXPECT_NE(scene->item("box"), nullptr);
    EXPECT_EQ(error("setStringProperty", {path("label"), "activeFocus", "true"}),
              "setStringProperty: property 'activeFocus' of item '" + path("label") + "' is read-only");
    EXPECT_EQ(error("setStringProperty", {path("panel"), "width", "wide"}),
              "setStringProperty: property 'width' of item '" + path("panel") + "' cannot take 'wide'");
    EXPECT_EQ(error("getStringProperty", {path("missing"), "text"}),
              "getStringProperty: no item named 'missing' below '" + path() + "'");
}

TEST_P(QtQmlBotOverSocket, ClicksAButton)
{
    EXPECT_EQ(result("mouseClick", {path("button")}), QJsonValue());
    EXPECT_EQ(scene->property("label", "text"), "Clicked");
    EXPECT_EQ(error("mouseClick", {path("hidden")}), "mouseClick: item '" + path("hidden") + "' is not visible");
}

TEST_P(QtQmlBotOverSocket, TypesIntoATextFieldAndAcceptsIt)
{
    // The ü takes two bytes in UTF-8 and has to come through the request unchanged.
    EXPECT_EQ(result("inputText", {path("field"), "Tür 12"}), QJsonValue());
    EXPECT_EQ(scene->property("field", "text"), "Tür 12");
    // Backspace turns "Tür 12" into "Tür 1". Key A with Shift then adds "A" and key B without it
    // adds "b", so the letter's case comes from the modifiers and the text ends as "Tür 1Ab".
    EXPECT_EQ(result("enterKey", {path("field"), Qt::Key_Backspace, 0}), QJsonValue());
    EXPECT_EQ(result("enterKey", {path("field"), Qt::Key_A, int(Qt::ShiftModifier)}), QJsonValue());
    EXPECT_EQ(result("enterKey", {path("field"), Qt::Key_B, 0}), QJsonValue());
    EXPECT_EQ(scene->property("field", "text"), "Tür 1Ab");
    // Typing alone does not accept the text; only the Return that follows fills acceptedText.
    EXPECT_EQ(scene->property("field", "acceptedText"), "");
    EXPECT_EQ(result("enterKey", {path("field"), Qt::Key_Return, 0}), QJsonValue());
    EXPECT_EQ(scene->property("field", "acceptedText"), "Tür 1Ab");

    // Editing keys carry the text a keyboard gives them.
    EXPECT_EQ(result("inputText", {path("notes"), "a"}), QJsonValue());
    EXPECT_EQ(result("enterKey", {path("notes"), Qt::Key_Tab, 0}), QJsonValue());
    EXPECT_EQ(result("enterKey", {path("notes"), Qt::Key_Return, 0}), QJsonValue());
    EXPECT_EQ(result("inputText", {path("notes"), "b"}), QJsonValue());
    EXPECT_EQ(scene->property("notes", "text"), "a\t\nb");

    // A bad key or modifier is an error of the parameters and has its own code, unlike the hidden
    // item at the end, where the command itself fails.
    EXPECT_EQ(error("enterKey", {path("field"), -4, 0}, spix::rpc_error::invalidParams),
              "enterKey: parameter 'key' must be a Qt key code");
    // 1 lies outside the mask, since the lowest Qt keyboard modifier, Shift, is 0x02000000.
    EXPECT_EQ(error("enterKey", {path("field"), Qt::Key_A, 1}, spix::rpc_error::invalidParams),
              "enterKey: parameter 'modifiers' must be a mask of Qt keyboard modifiers");
    EXPECT_EQ(error("inputText", {path("hidden"), "x"}), "inputText: item '" + path("hidden") + "' is not visible");
}

TEST_P(QtQmlBotOverSocket, TakesScreenshotsOfTheWindowAndOfAnItem)
{
    QTemporaryDir folder;
    const QString windowFile = folder.filePath("window.png");
    EXPECT_EQ(result("takeScreenshot", {path(), windowFile}), QJsonValue());
    const QImage window(windowFile, "PNG");
    EXPECT_EQ(window.size(), QSize(240, 160));
    // A window that was never painted would give one colour throughout, so the right size alone
    // proves little.
    EXPECT_FALSE(isOneFlatColour(window));

    const QString boxFile = folder.filePath("box.jpg");
    EXPECT_EQ(result("takeScreenshot", {path("panel/box"), boxFile}), QJsonValue());
    // The format is named to show that the file holds PNG data although its name ends in .jpg.
    const QImage box(boxFile, "PNG");
    // Fatal, because the pixel at 0, 0 is read below and an empty image has none.
    ASSERT_EQ(box.size(), QSize(70, 60));
    EXPECT_TRUE(isOneFlatColour(box));
    EXPECT_EQ(box.pixelColor(0, 0), QColor(Qt::red));

    // The folders in this path do not exist. Only the start of the message is compared, which
    // leaves the reason behind it open.
    const QString unwritable = folder.filePath("missing/folder/shot.png");
    EXPECT_TRUE(
        error("takeScreenshot", {path(), unwritable}).startsWith("takeScreenshot: cannot write '" + unwritable));
}

TEST_P(QtQmlBotOverSocket, AScreenshotOntoAFullDiskIsAnErrorAndKeepsTheEarlierFile)
{
    folvane::test::SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.unavailable;
    const QString file = disk.filePath("window.png");
    // The first screenshot has to succeed while there is still room, so that there is an earlier
    // file to keep.
    EXPECT_EQ(result("takeScreenshot", {path(), file}), QJsonValue());
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray earlierBytes = earlier.readAll();
    earlier.close();
    disk.fill();

    EXPECT_EQ(error("takeScreenshot", {path(), file}),
              "takeScreenshot: cannot write '" + file + "': No space left on device");
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), earlierBytes);
    // Hidden files are listed too, so a partly written file left beside the screenshot would show
    // up here.
    EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden), QStringList({".filler", "window.png"}));
}

TEST_P(QtQmlBotOverSocket, AScreenshotOntoADeviceIsAnErrorAndTheDeviceStays)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    QTemporaryDir folder;
    const QString node = folder.filePath("full");
    ASSERT_EQ(::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 7)), 0);

    EXPECT_EQ(error("takeScreenshot", {path(), node}),
              "takeScreenshot: cannot write '" + node + "': Not a regular file");
    // lstat does not follow links, so a link put in place of the node would be noticed. The type
    // and the device number must both be unchanged, and the listing, which needs QDir::System to
    // include device nodes, must show nothing else.
    struct stat status = {};
    ASSERT_EQ(::lstat(QFile::encodeName(node).constData(), &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_EQ(status.st_rdev, makedev(1, 7));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"full"});
}

TEST_P(QtQmlBotOverSocket, GathersErrorsUntilTheyAreFetched)
{
    EXPECT_EQ(result("getErrors", {}), QJsonArray());
    error("mouseClick", {path("missing")});
    error("nonsense", {}, spix::rpc_error::methodNotFound);
    error("mouseClick", {7}, spix::rpc_error::invalidParams);
    // The errors come back oldest first, with the same texts the client was given. Unknown methods
    // and bad parameters are gathered as well as failed commands, and fetching empties the list,
    // as the next call shows.
    EXPECT_EQ(result("getErrors", {}),
              (QJsonArray{"mouseClick: no item named 'missing' below '" + path() + "'",
                          "nonsense: no method 'nonsense'", "mouseClick: parameter 'path' must be a string"}));
    EXPECT_EQ(result("getErrors", {}), QJsonArray());
}

TEST_P(QtQmlBotOverSocket, TakesParamsByName)
{
    // The property stands before the path here, the reverse of the positional order, so the call
    // only works if the values are matched by name.
    const QJsonObject named{{"property", "text"}, {"path", path("label")}};
    EXPECT_EQ(client->call("getStringProperty", named)["result"], "Ready");
}

INSTANTIATE_TEST_SUITE_P(QtQmlBot, QtQmlBotOverSocket, testing::Values(Host::View, Host::Widget),
                         [](const testing::TestParamInfo<Host>& info) {
                             return info.param == Host::View ? "QuickView" : "QuickWidget";
                         });

TEST(QtQmlBot, ChoosesAMenuItemAsAUserCouldOnceItsMenuWasAboutToShow)
{
    QMainWindow window;
    window.setObjectName("main");
    QStringList chosen;
    // Adds an action that notes its title when triggered. The title is captured by value because
    // the action outlives this call, while the list is captured by reference so that the test sees
    // the entries.
    const auto item = [&](QMenu* menu, const QString& title) {
        return menu->addAction(title, [&chosen, title] { chosen.append(title); });
    };
    // The & only marks the shortcut letter; the paths below name the menu "File".
    QMenu* file = window.menuBar()->addMenu("&File");
    item(file, "Open");
    item(file, "Locked")->setEnabled(false);
    // Enabled by its menu's rule, as the application's menus decide.
    QAction* late = item(file, "Late");
    late->setEnabled(false);
    // "Late" can be chosen only if the bot has the menu emit aboutToShow before it checks whether
    // the item is enabled.
    QObject::connect(file, &QMenu::aboutToShow, [late] { late->setEnabled(true); });
    item(file->addMenu("Recent"), "a.pdf");
    window.menuBar()->addMenu("Off")->setEnabled(false);
    window.show();
    spix::QtQmlBot bot;
    spix::AnyRpcServer server(0);
    ASSERT_TRUE(bot.runTestServer(server));
    RpcClient client(server.port());

    for (const char* path : {"main/File/Open", "main/File/Late"})
        EXPECT_FALSE(client.call("chooseMenuItem", QJsonArray{path}).contains("error")) << path;
    EXPECT_EQ(chosen, (QStringList{"Open", "Late"}));

    // Each path fails at a different step, and the message names the part that stopped it.
    // "main/Off/Anything" ends at the disabled menu, before the missing item matters, and
    // "main/File" is malformed because a path needs a window, a menu and an item.
    const std::pair<const char*, QString> refused[] = {
        {"main/File/Locked", "menu item 'Locked' in 'main/File' is disabled"},
        {"main/Off/Anything", "menu item 'Off' in 'main' is disabled"},
        {"main/File/Missing", "no menu item 'Missing' in 'main/File'"},
        {"main/File/Recent", "menu item 'Recent' in 'main/File' opens a menu"},
        {"main/File/Open/More", "menu item 'Open' in 'main/File' opens no menu"},
        {"other/File/Open", "no window named 'other' with a menu bar"},
        {"main/File", "malformed menu path 'main/File'"},
    };
    for (const auto& [path, problem] : refused)
        EXPECT_EQ(client.call("chooseMenuItem", QJsonArray{path})["error"].toObject()["message"].toString(),
                  "chooseMenuItem: " + problem)
            << path;
    window.menuBar()->setEnabled(false); // as while a popup is up
    EXPECT_EQ(client.call("chooseMenuItem", QJsonArray{"main/File/Open"})["error"].toObject()["message"].toString(),
              "chooseMenuItem: the menu bar of 'main' is disabled");
    // Still the two from the start, so no refused call triggered an action.
    EXPECT_EQ(chosen.size(), 2);
}

TEST(QtQmlBot, QuitEndsTheEventLoopWithZeroAfterReplying)
{
    // Held by pointers so that the test can destroy both between the end of the event loop and its
    // look at the reply.
    auto bot = std::make_unique<spix::QtQmlBot>();
    auto server = std::make_unique<spix::AnyRpcServer>(0);
    ASSERT_TRUE(bot->runTestServer(*server));
    RpcClient client(server->port());
    // The client waits for its answer on another thread, because the main thread has to run the
    // event loop that serves the request.
    const auto reply = QtConcurrent::run([&] {
        client.write(testserver_test::post(testserver_test::rpcBody("quit")));
        return client.readReply();
    });
    // If the quit never comes, this ends the loop with 1 after ten seconds, so the test fails and
    // does not hang.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    // The server goes as soon as the loop has ended, so a reply not sent by then would be lost.
    // result() below waits for the reading thread and shows that the client still got its answer.
    server.reset();
    bot.reset();
    EXPECT_EQ(reply.result().json()["result"], QJsonValue());
    EXPECT_EQ(reply.result().status, 200);
}

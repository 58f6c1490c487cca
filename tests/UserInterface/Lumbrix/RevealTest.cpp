// Revealing a file: the file manager asked over the session bus, else the
// folder opened by the desktop.
#include "UserInterface/Lumbrix/QmlUserInterface.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/UrlRecorder.h"

#include <QDBusConnection>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The desktop's file manager as the bus sees it.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // Filled on the bus's thread and read by the test after revealFile has returned.
    QStringList shown;

public slots:
    // The unnamed second argument is part of the interface's method signature: a call carrying a
    // list of strings and a string would not find a slot that took the list alone.
    void ShowItems(const QStringList& uris, const QString&) { shown += uris; }
};

// A session bus of the test's own, with the fake file manager answering on
// a thread of its own while the caller blocks.
class PrivateSessionBus
{
public:
    PrivateSessionBus()
    {
        // The address goes to standard output, where it is read below. Without forking, the daemon
        // stays the process that m_daemon owns and ends with it.
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
        EXPECT_TRUE(m_daemon.waitForReadyRead(10000)) << "dbus-daemon did not start";
        const QByteArray address = m_daemon.readLine().trimmed();
        // This changes the environment of the whole test process, and the destructor leaves it
        // set.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        QDBusConnection fileManagerSide = QDBusConnection::connectToBus(QString::fromUtf8(address), "file manager");
        // Qt D-Bus runs a slot in the thread its object lives in, so the object moves before it is
        // registered. Left on the test's thread, it could not answer a caller that blocks there.
        fileManager.moveToThread(&m_thread);
        m_thread.start();
        EXPECT_TRUE(fileManagerSide.registerService("org.freedesktop.FileManager1"));
        EXPECT_TRUE(fileManagerSide.registerObject("/org/freedesktop/FileManager1", &fileManager,
                                                   QDBusConnection::ExportAllSlots));
    }

    ~PrivateSessionBus()
    {
        // A QThread must not be destroyed while it runs, so the thread is stopped before the
        // members go. Being declared first, fileManager is destroyed last, when its thread has
        // already ended.
        m_thread.quit();
        m_thread.wait();
        QDBusConnection::disconnectFromBus("file manager");
    }

    FakeFileManager fileManager;

private:
    QProcess m_daemon;
    QThread m_thread;
};

class Reveal : public testing::Test
{
protected:
    void SetUp() override
    {
        // With scripting on, a reveal would merely be recorded; these tests need the real call.
        DialogScript::instance().setScripted(false);
        QDir().mkpath(folder);
        QFile(file).open(QIODevice::WriteOnly);
    }

    const QString folder = QDir::temp().filePath("My \"best\" \\ presets");
    const QString file = folder + "/A4 \"landscape\".fvPreset";
    folvane::test::UrlRecorder desktop;
};

TEST_F(Reveal, AFileManagerOnTheSessionBusSelectsTheItem)
{
    PrivateSessionBus bus;
    EXPECT_TRUE(QmlUserInterface::revealFile(file));
    // The item must arrive as an encoded URI, not as a path: a space becomes %20, a quote %22 and
    // a backslash %5C.
    EXPECT_EQ(bus.fileManager.shown, QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)});
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(Reveal, WithoutAFileManagerTheDesktopOpensTheFolder)
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_TRUE(QmlUserInterface::revealFile(file));
    EXPECT_TRUE(QmlUserInterface::revealFile(folder));
    // A file leads to the folder that holds it, while a folder leads to itself and not to its
    // parent.
    EXPECT_EQ(desktop.opened, QList<QUrl>({QUrl::fromLocalFile(folder), QUrl::fromLocalFile(folder)}));
}

} // namespace

#include "RevealTest.moc"

// The root view in the real main window: which view fills it, the files it
// takes when dropped, and where the menu's requests go.
#include "tests/UserInterface/Fixture/WindowTest.h"

#include "tests/application/Presets/PresetFiles.h"
#include "tests/application/Shell/ControllerFixture.h"

#include "PDF/Objects/Info.h"
#include "UserInterface/Lumbrix/QmlWidget.h"
#include "UserInterface/QMLController.h"
#include "app/model/FVDocument.h"
#include "application/Shell/AppController.h"
#include "basics/FileNameBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QQuickItem>
#include <QTest>
#include <QUrl>

#include <cstdio>

namespace interface_test {
namespace {

using shell_test::writeSourcePdf;

class RootView : public WindowTest
{
protected:
    // The item that carries the batchMode and hotFolders flags and the functions that start and
    // leave these modes.
    QQuickItem* root() const { return findItem("content"); }

    // The loader's source below qrc:/qml/.
    QString shownView() const { return findItem("view")->property("source").toUrl().toString().remove("qrc:/qml/"); }

    // Writes the flag directly, past startBatchMode and startHotFolders. A misspelt flag would go
    // unnoticed here, as setProperty then just adds a dynamic property and the view stays as it
    // was.
    void setMode(const char* flag, bool on) const { root()->setProperty(flag, on); }
};

TEST_F(RootView, ChoosesTheViewByTheDocumentAndTheModes)
{
    start();
    EXPECT_EQ(shownView(), "Welcome/Main.qml");
    setMode("batchMode", true);
    EXPECT_EQ(shownView(), "Batch/Batch.qml");
    // One mode is switched off before the other goes on, so each view seen here follows from a
    // single flag.
    setMode("batchMode", false);
    setMode("hotFolders", true);
    EXPECT_EQ(shownView(), "HotFolders/HotFolders.qml");
    // Loaded with hotFolders still set: the document takes the view over and the flag is cleared
    // with it.
    js("app.loadFile('" + writeSourcePdf("job.pdf") + "')");
    EXPECT_EQ(shownView(), "CentralWidget/CentralWidget.qml");
    EXPECT_FALSE(root()->property("hotFolders").toBool());
}

TEST_F(RootView, APdfOpenedInBatchModeWinsAndClosingItShowsTheWelcomePages)
{
    start();
    ASSERT_TRUE(chooseMenuItem({"File", "Batch Processing..."}));
    EXPECT_EQ(shownView(), "Batch/Batch.qml");
    // Chosen while the batch mode is on, so the request has to leave the hot folders off.
    ASSERT_TRUE(chooseMenuItem({"File", "Hot Folders..."}));
    EXPECT_FALSE(root()->property("hotFolders").toBool());

    js("app.loadFile('" + writeSourcePdf("job.pdf") + "')");
    EXPECT_EQ(shownView(), "CentralWidget/CentralWidget.qml");
    ASSERT_TRUE(chooseMenuItem({"File", "Close PDF"}));
    // The welcome pages and not the batch view: opening the PDF ended the batch mode for good, and
    // closing it does not bring the mode back.
    EXPECT_EQ(shownView(), "Welcome/Main.qml");
}

TEST_F(RootView, ASpecialModeIsNotLeftForAnother)
{
    start();
    // Uses the functions rather than setMode, since the refusal to swap one mode for another is
    // theirs. The first mode started stays until exitAllModes.
    QMetaObject::invokeMethod(root(), "startHotFolders");
    QMetaObject::invokeMethod(root(), "startBatchMode");
    EXPECT_TRUE(root()->property("hotFolders").toBool());
    EXPECT_FALSE(root()->property("batchMode").toBool());
    QMetaObject::invokeMethod(root(), "exitAllModes");
    EXPECT_EQ(shownView(), "Welcome/Main.qml");
}

// One case of the drop table. The name becomes the suffix of the test's name, so it has to be
// unique and made of letters, digits or underscores; taken is the expected answer.
struct Drop
{
    const char* name;
    QStringList files;
    bool drivenOverPipe;
    bool taken;
};

class RootViewDrops : public RootView, public ::testing::WithParamInterface<Drop>
{ };

// Driven over the pipe the window takes no drops at all; with that lifted,
// the root view's own rule shows.
void takeDropsOverThePipe(MainWindow& window)
{
    // Qt offers a drag just to widgets that accept drops, so both the window and the QML widget
    // inside it are switched on. Call it after start(), when they exist.
    window.setAcceptDrops(true);
    window.qmlWidget()->setAcceptDrops(true);
}

TEST_P(RootViewDrops, TakeOneFileOfTheKindsTheModeOpens)
{
    ProgramStart options;
    options.drivenOverPipe = GetParam().drivenOverPipe;
    start(options);
    // Without this the window would refuse the drop first, and the preset case over the pipe could
    // not be taken.
    if (options.drivenOverPipe)
        takeDropsOverThePipe(window());
    EXPECT_EQ(dropFiles(GetParam().files), GetParam().taken);
}

// Two PDFs are refused for their number and the text file for its kind. A preset is taken in both
// ways of running and in either case of its suffix, while a PDF is refused over the pipe.
INSTANTIATE_TEST_SUITE_P(Kinds, RootViewDrops,
                         ::testing::Values(Drop{"TwoPdfs", {"/tmp/a.pdf", "/tmp/b.pdf"}, false, false},
                                           Drop{"Text", {"/tmp/notes.txt"}, false, false},
                                           Drop{"Preset", {"/tmp/job.fvPreset"}, false, true},
                                           Drop{"PresetOverThePipe", {"/tmp/job.fvpreset"}, true, true},
                                           Drop{"PdfOverThePipe", {"/tmp/job.pdf"}, true, false}),
                         [](const ::testing::TestParamInfo<Drop>& info) { return std::string(info.param.name); });

TEST_F(RootView, AnUpperCasePdfDroppedStandaloneIsOpened)
{
    start();
    const QString source = writeSourcePdf("source.pdf", 2);
    const QString pdf = QFileInfo(source).dir().filePath("JOB.PDF");
    // The PDF is written under a lower-case name and then renamed, so that the suffix is the one
    // thing unusual about it. Its two pages identify it once opened.
    ASSERT_TRUE(QFile::rename(source, pdf));
    EXPECT_TRUE(dropFiles({pdf}));
    EXPECT_EQ(pdf::Info().pageCount(), 2);
    EXPECT_EQ(shownView(), "CentralWidget/CentralWidget.qml");
}

// A Latin-1 name from an old client's share is opened by the bytes of its name.
TEST_F(RootView, APdfWhoseNameIsNoValidUtf8DroppedStandaloneIsOpened)
{
    // Comes before the program starts and before the first file name is encoded below.
    aux::keepFileNameBytes();
    start();
    // Built as bytes, since a QString would not carry them unchanged by default. 0xE9 opens a
    // three-byte sequence in UTF-8 but a hyphen follows, and 0xFF never occurs in UTF-8.
    const QByteArray pdf = QFile::encodeName(QDir::tempPath()) + "/caf\xe9-\xff.pdf";
    // The C function takes the new name as raw bytes, with no conversion from a QString on the
    // way.
    ASSERT_EQ(::rename(QFile::encodeName(writeSourcePdf("latin.pdf", 3)).constData(), pdf.constData()), 0);
    QMimeData dragged;
    // Each byte is escaped by itself, so the name ends in caf%E9-%FF.pdf. The slashes are excluded
    // from the escaping to keep the path's folders.
    dragged.setUrls({QUrl::fromEncoded("file://" + pdf.toPercentEncoding("/"))});

    EXPECT_TRUE(dropData(dragged));
    EXPECT_EQ(pdf::Info().pageCount(), 3);
    EXPECT_EQ(shownView(), "CentralWidget/CentralWidget.qml");
}

TEST_F(RootView, APresetDroppedOverThePipeIsLoaded)
{
    const QString preset = QDir::temp().filePath("Booklet.fvpreset");
    presets_test::writeFile(preset,
                            presets_test::presetWith(app::model::DocumentModel::Booklet_SaddleStitch, 450, 320));
    ProgramStart options;
    options.drivenOverPipe = true;
    start(options);
    takeDropsOverThePipe(window());
    EXPECT_TRUE(dropFiles({preset}));
    // The layout type is read from the document itself, so the test sees that the preset was
    // applied and not merely that the drop was accepted.
    EXPECT_EQ(app::model::getDocumentModel(AppController::document().get())->layoutType(),
              app::model::DocumentModel::Booklet_SaddleStitch);
}

TEST_F(RootView, OpensNoDroppedFileWhileTheBatchOrHotFolderViewIsUp)
{
    start();
    const QString pdf = writeSourcePdf("job.pdf");
    // The batch view takes it as a source of the batch.
    setMode("batchMode", true);
    // Accepted here does not mean opened, which is why the check for a working document at the end
    // is needed as well.
    EXPECT_TRUE(dropFiles({pdf}));
    setMode("batchMode", false);
    setMode("hotFolders", true);
    EXPECT_FALSE(dropFiles({pdf}));
    setMode("hotFolders", false);
    // Asked after both modes are off again, so it covers both drops at once.
    EXPECT_FALSE(declarative::QMLController::instance().hasWorkingDocument());
}

TEST_F(RootView, HelpLinksOpenTheWebsiteAndTheSystemFolder)
{
    start();
    ASSERT_TRUE(chooseMenuItem({"Help", "Tutorials"}));
    // F1 is the shortcut for the tutorials, so the same address is expected twice in a row.
    QTest::keyClick(&window(), Qt::Key_F1);
    ASSERT_TRUE(chooseMenuItem({"Help", "Visit Website"}));
    ASSERT_TRUE(chooseMenuItem({"Help", "Open System Folder"}));
    // Changed while the program runs: the next choice must use the new base and still add the
    // product's path to it.
    Settings::instance().set("WebsiteUrl", "https://mirror.example/");
    ASSERT_TRUE(chooseMenuItem({"Help", "Visit Website"}));
    EXPECT_EQ(program().openedUrls(), (QList<QUrl>{QUrl("https://quillmoor.example/folvane/tutorials/"),
                                                   QUrl("https://quillmoor.example/folvane/tutorials/"),
                                                   QUrl("https://quillmoor.example/folvane/"),
                                                   declarative::QMLController::instance().systemFolderUrl(),
                                                   QUrl("https://mirror.example/folvane/")}));
}

TEST_F(RootView, SettingsAboutAndCheckForUpdatesOpenTheirPopups)
{
    start();
    const std::pair<MenuPath, const char*> routes[] = {
        {{"File", "Settings..."}, "settingsPopup"},
        {{"Help", "About..."}, "aboutPopup"},
        {{"Help", "Check For Updates..."}, "updatePopup"},
    };
    for (const auto& [item, popup] : routes) {
        ASSERT_TRUE(chooseMenuItem(item));
        // Stops the test when no popup is up, as the next line dereferences the result.
        ASSERT_NE(shownPopup(), nullptr) << popup;
        EXPECT_EQ(shownPopup()->objectName(), popup);
        // Closed before the next round, so that shownPopup() cannot answer with the popup of the
        // previous item.
        ASSERT_TRUE(closeShownPopup());
    }
}

} // namespace
} // namespace interface_test

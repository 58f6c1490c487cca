// Opening, loading, exporting and listing files through `app`.
#include "tests/UserInterface/AppFixture.h"

#include "tests/PDF/Acrobat/ReportedEvents.h"
#include "tests/application/Presets/PresetFiles.h"
#include "tests/support/QStringPrinting.h"

#include "PDF/Objects/Info.h"
#include "basics/RecentFiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

using app::model::DocumentModel;
using interface_test::AppTest;
using interface_test::openSource;
using ::testing::ElementsAre;

QStringList recentFiles()
{
    return aux::recentFiles(Settings::instance());
}

QString sourceName()
{
    // Reads the open document afresh on each call and gives an empty string when there is none.
    const pdf::Info info;
    return info.hasDocument() ? info.documentFilename() : QString();
}

// The document signals of `app`, in the order they came.
struct DocumentSignals
{
    explicit DocumentSignals(declarative::QMLController& app)
    {
        // The context object is the receiver, so the connections end with this struct and the
        // lambdas cannot run on a destroyed `this`.
        QObject::connect(&app, &declarative::QMLController::hasWorkingDocumentChanged, &context,
                         [this] { names.append("hasWorkingDocumentChanged"); });
        QObject::connect(&app, &declarative::QMLController::sourceDocumentChanged, &context,
                         [this] { names.append("sourceDocumentChanged"); });
    }

    QObject context;
    QStringList names;
};

TEST_F(AppTest, OpeningASourceSelectsTheLayoutTabAndPutsItFirstInTheRecentFiles)
{
    // Opened first so that the list has an entry the new source must be placed ahead of.
    const QString older = openSource("older.pdf");
    // Any tab other than 1 would do; it makes the switch to the layout tab visible.
    app().toolbar()->setCurrentTab(3);
    // Created after the first source was opened, so only the signals of the second loading are
    // recorded.
    DocumentSignals sent(app());
    const QString source = shell_test::writeSourcePdf("Brochure.pdf");

    EXPECT_TRUE(js(QString("app.loadFile('%1')").arg(source)).toBool());
    EXPECT_EQ(sourceName(), source);
    EXPECT_TRUE(js("app.hasWorkingDocument").toBool());
    EXPECT_EQ(app().toolbar()->currentTab(), 1);
    // hasWorkingDocumentChanged is sent even though a document was open before and one is open
    // after, and it comes ahead of sourceDocumentChanged.
    EXPECT_EQ(sent.names, QStringList({"hasWorkingDocumentChanged", "sourceDocumentChanged"}));
    EXPECT_EQ(recentFiles(), QStringList({source, older}));
    EXPECT_EQ(aux::lastUsedPath(), source);
    EXPECT_TRUE(events().empty());
}

TEST_F(AppTest, AnEmptyPathClosesTheSourceAndLeavesTheRecentFilesAlone)
{
    const QString source = openSource("Brochure.pdf");
    app().toolbar()->setCurrentTab(3);
    DocumentSignals sent(app());

    // Closing counts as success and sends the same two signals, in the same order, as opening
    // does.
    EXPECT_TRUE(js("app.loadFile('')").toBool());
    EXPECT_FALSE(js("app.hasWorkingDocument").toBool());
    EXPECT_EQ(app().toolbar()->currentTab(), 1);
    EXPECT_EQ(sent.names, QStringList({"hasWorkingDocumentChanged", "sourceDocumentChanged"}));
    // The closed source remains in the list, and no empty entry is added for the empty path.
    EXPECT_EQ(recentFiles(), QStringList{source});
    EXPECT_EQ(aux::lastUsedPath(), source);
}

TEST_F(AppTest, APresetUrlIsLoadedIntoTheJobWhateverTheCaseOfItsSuffix)
{
    const QString source = openSource("Brochure.pdf");
    // The suffix is in capitals while exported presets use fvPreset, so recognition has to ignore
    // the case.
    const QString preset = QDir::temp().filePath("Job.FVPRESET");
    presets_test::writeFile(preset, presets_test::presetWith(DocumentModel::Shuffle, 297, 420));
    app().toolbar()->setCurrentTab(3);
    DocumentSignals sent(app());

    // The answer is false although the preset is applied, so a caller cannot take false alone as a
    // sign of failure. The source, the tab and the recent files stay as they were, and no document
    // signal is sent.
    EXPECT_FALSE(js(QString("app.loadFile('file://%1')").arg(preset)).toBool());
    EXPECT_EQ(model().layoutType(), DocumentModel::Shuffle);
    EXPECT_EQ(sourceName(), source);
    EXPECT_EQ(app().toolbar()->currentTab(), 3);
    EXPECT_TRUE(sent.names.isEmpty());
    EXPECT_EQ(recentFiles(), QStringList{source});
}

TEST_F(AppTest, AFileThatIsNoPdfIsReportedAndLeavesTheRecentFiles)
{
    const QString text = QDir::temp().filePath("notes.txt");
    presets_test::writeFile(text, "no PDF at all");
    // Entered by hand, because only a file already in the list can show that a failed loading
    // removes it.
    aux::addRecentFile(text, Settings::instance());

    EXPECT_FALSE(js(QString("app.loadFile('%1')").arg(text)).toBool());
    // Fatal, since the next line takes the first event and needs one to exist.
    ASSERT_EQ(events().size(), 1u);
    const toolbox::error::event reported = acrobat::test::ReportedEvents::instance().all().front();
    EXPECT_EQ(reported.eventType(), 5);
    // The message is built from the path and the event's own description after a line break, so
    // the test does not depend on the wording of the PDF library.
    EXPECT_EQ(reported.message(),
              QString("Error loading file '%1', \n").arg(text).toStdString() + reported.description());
    EXPECT_FALSE(reported.description().empty());
    EXPECT_EQ(reported.where().function, "bool declarative::QMLController::loadFile(QString)");
    EXPECT_TRUE(recentFiles().isEmpty());
    EXPECT_FALSE(js("app.hasWorkingDocument").toBool());
}

TEST_F(AppTest, PresetsAreExportedOnlyToPresetFiles)
{
    const QString preset = QDir::temp().filePath("Mine.fvPreset");
    EXPECT_TRUE(js(QString("app.exportPreset('%1')").arg(preset)).toBool());
    EXPECT_TRUE(QFile::exists(preset));

    const QString pdf = QDir::temp().filePath("a.pdf");
    const QString missingFolder = QDir::temp().filePath("missing/Mine.fvPreset");
    // Three ways to fail: a suffix that is not a preset's, an empty path and a folder that does
    // not exist. The first two are refused for the name alone; the third has a valid name and
    // fails when the file is opened.
    EXPECT_FALSE(js(QString("app.exportPreset('%1')").arg(pdf)).toBool());
    EXPECT_FALSE(js("app.exportPreset('')").toBool());
    EXPECT_FALSE(js(QString("app.exportPreset('%1')").arg(missingFolder)).toBool());
    EXPECT_FALSE(QFile::exists(pdf));
    // The list must match completely and in order, so it also shows that the successful export
    // above reported nothing.
    EXPECT_THAT(
        events(),
        ElementsAre(QString("5: Error exporting to file '%1' | Invalid file name").arg(pdf).toStdString(),
                    "5: Error exporting to file '' | Invalid file name",
                    QString("5: Error exporting to file '%1' | Can't open the file: %1: No such file or directory")
                        .arg(missingFolder)
                        .toStdString()));
}

TEST_F(AppTest, RecentFilesComeWithShortNamesMostRecentFirst)
{
    // Added from oldest to newest, so the result has to come out in reverse. The paths need not
    // exist to be listed.
    for (const char* path : {"/jobs/2024/card.pdf", "/jobs/2025/card.pdf", "/jobs/flyer.pdf"})
        aux::addRecentFile(path, Settings::instance());
    // Two files are called card.pdf, so their short names take in the parent folder, as in
    // ".../2025/card.pdf". The name flyer.pdf occurs once and stays bare.
    EXPECT_EQ(
        js("app.mru().map(function(f) { return f.name + ' ' + f.path }).join(', ')").toString(),
        "flyer.pdf /jobs/flyer.pdf, .../2025/card.pdf /jobs/2025/card.pdf, .../2024/card.pdf /jobs/2024/card.pdf");
}

} // namespace

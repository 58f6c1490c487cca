// The application controller's source documents, shutdown, mark images and units.
#include "tests/application/Presets/PresetFiles.h"
#include "tests/application/Shell/ControllerFixture.h"
#include "tests/support/SmallDisk.h"

#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "application/Shell/AppController.h"
#include "application/Shell/PresetsManager.h"
#include "application/Shell/QtErrorHandling.h"
#include "basics/RecentFiles.h"
#include "basics/Settings.h"
#include "basics/StandardFolders.h"
#include "toolbox/qt/ui/DataProvidersManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

namespace {

using app::model::DocumentModel;
using ::testing::Contains;

class ControllerDocuments : public shell_test::ControllerTest
{
protected:
    // Needs a started engine with a document open; after shutdown the source manager is null.
    std::string sourceName() const { return pdf::Services::sourceManager()->sourceDocument()->getFilename(); }

    // The setting and the preset file must be in place before the engine starts, because starting
    // it already loads the start-up preset.
    void startWithShuffleStartupPreset() const
    {
        Settings::instance().setStartupPreset("House");
        presets_test::writeFile(PresetsManager::instance().presetPath("House"),
                                presets_test::presetWith(DocumentModel::Shuffle, 297, 420));
        startEngine();
    }

    // One "Error" report in the interface's list.
    void addReport() const
    {
        QtErrorHandling::instance().queueEvent(
            toolbox::error::event("Earlier", "Earlier", TOOLBOX_CALLER, toolbox::error::event::show));
        QCoreApplication::processEvents();
        ASSERT_EQ(QtErrorHandling::instance().reports().size(), 1);
    }
};

// The layout is set to CutStack before each open, so Shuffle afterwards can come only from the
// preset being applied again. Two rounds show that this is not limited to the first document. The
// undo entry of the CutStack change is dropped too.
TEST_F(ControllerDocuments, EveryOpenAppliesTheStartupPresetClearsReportsAndIsRemembered)
{
    startWithShuffleStartupPreset();
    const QString first = shell_test::writeSourcePdf("first.pdf");
    const QString second = shell_test::writeSourcePdf("second.pdf", 3);
    AppController& controller = AppController::instance();

    for (const QString& source : {first, second}) {
        model().setLayoutType(DocumentModel::CutStack);
        addReport();
        controller.openSourceDocument(source);
        EXPECT_EQ(sourceName(), source.toStdString());
        EXPECT_EQ(model().layoutType(), DocumentModel::Shuffle);
        EXPECT_EQ(AppController::undoStack()->count(), 0);
        EXPECT_TRUE(QtErrorHandling::instance().reports().isEmpty());
        EXPECT_EQ(aux::lastUsedPath(), source);
    }
}

// The main preset is applied when the engine starts but not again on opening. Otherwise the layout
// would return to Shuffle and the one undo entry of the change would be lost.
TEST_F(ControllerDocuments, WithoutAStartupPresetOpeningKeepsTheJob)
{
    presets_test::writeFile(PresetsManager::instance().mainPresetPath(),
                            presets_test::presetWith(DocumentModel::Shuffle, 297, 420));
    startEngine();
    model().setLayoutType(DocumentModel::CutStack);
    AppController::instance().openSourceDocument(shell_test::writeSourcePdf("a.pdf"));
    EXPECT_EQ(model().layoutType(), DocumentModel::CutStack);
    EXPECT_EQ(AppController::undoStack()->count(), 1);
}

// The file has to be found unreadable before anything of the present job is touched. Source,
// layout, report list and last used path are each checked, since a successful open changes all
// four.
TEST_F(ControllerDocuments, AnUnreadableFileChangesNothing)
{
    startWithShuffleStartupPreset();
    const QString good = shell_test::writeSourcePdf("good.pdf");
    AppController::instance().openSourceDocument(good);
    model().setLayoutType(DocumentModel::CutStack);
    // Added after the good file was opened, because that open clears the list.
    addReport();
    const QString broken = QDir::temp().filePath("broken.pdf");
    presets_test::writeFile(broken, "%PDF-1.7 and nothing else");

    EXPECT_ANY_THROW(AppController::instance().openSourceDocument(broken));
    EXPECT_EQ(sourceName(), good.toStdString());
    EXPECT_EQ(model().layoutType(), DocumentModel::CutStack);
    EXPECT_EQ(QtErrorHandling::instance().reports().size(), 1);
    EXPECT_EQ(aux::lastUsedPath(), good);
}

// The pipe option still counts as an interface run, while the test server and the command-line
// imposition do not. The last case follows four that had a document, so it also relies on shutdown
// letting go of the working document.
TEST_F(ControllerDocuments, ShutdownKeepsTheWorkingSettingsOnlyAfterAnInterfaceRunWithADocument)
{
    struct Case
    {
        QStringList options;
        bool withDocument;
        bool kept;
    };
    const Case cases[] = {
        {{}, true, true},
        {{"--pipe=fv_pipe"}, true, true},
        {{"--spix=9000"}, true, false},
        {{"--impose"}, true, false},
        {{}, false, false},
    };
    const QString mainPreset = PresetsManager::instance().mainPresetPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.join(' ').toStdString() + (c.withDocument ? " with a document" : ""));
        parse(c.options);
        // Asking for the model is what creates the document, so the case without one must not call
        // model() at all.
        if (c.withDocument)
            model().setLayoutType(DocumentModel::Booklet_SaddleStitch);
        AppController::instance().shutdown();
        EXPECT_EQ(QFile::exists(mainPreset), c.kept);
        // Clears the way for the next case, which would otherwise find the file kept by this one.
        QFile::remove(mainPreset);
    }
}

TEST_F(ControllerDocuments, ShutdownLogsAFailedSaveAndStillFinalisesTheServices)
{
    startEngine();
    model().setLayoutType(DocumentModel::Booklet_SaddleStitch);
    // A folder in the way fails the write even for a user who may write anywhere.
    const QString mainPreset = PresetsManager::instance().mainPresetPath();
    ASSERT_TRUE(QDir().mkpath(mainPreset));

    AppController::instance().shutdown();
    EXPECT_THAT(log.entries(), Contains("ERROR: Failed to save the working settings to " + mainPreset +
                                        ": Can't open the file: " + mainPreset + ": Is a directory"));
    // Both services are gone although the save failed before, so the error is logged and does not
    // end the shutdown early.
    EXPECT_EQ(pdf::Services::library(), nullptr);
    EXPECT_EQ(pdf::Services::sourceManager(), nullptr);
}

TEST_F(ControllerDocuments, ShutdownOntoAFullDiskLogsTheReasonAndKeepsTheEarlierWorkingSettings)
{
    folvane::test::SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.unavailable;
    // Comes before the path is asked for, so that the main preset lies on the small disk.
    Settings::instance().setPresetsFolderPath(disk.folder());
    const QString mainPreset = PresetsManager::instance().mainPresetPath();
    const QByteArray earlier = presets_test::presetWith(DocumentModel::Shuffle, 297, 420);
    presets_test::writeFile(mainPreset, earlier);
    // The disk is filled only after the earlier settings were written, as they need room
    // themselves. The engine then starts from them, and the layout is changed so that the new
    // settings differ from what is stored.
    disk.fill();
    startEngine();
    model().setLayoutType(DocumentModel::Booklet_SaddleStitch);

    AppController::instance().shutdown();
    EXPECT_THAT(log.entries(), Contains("ERROR: Failed to save the working settings to " + mainPreset +
                                        ": Can't write the data: " + mainPreset + ": No space left on device"));
    // The earlier bytes must survive whole: a save that emptied or partly overwrote the file
    // before running out of room would fail here.
    EXPECT_EQ(shell_test::fileBytes(mainPreset), earlier);
}

// What counts is whether the folder exists, not what it holds. The empty "Bull Eyes" folder made
// here stays empty, while the three missing folders are created with their images.
TEST_F(ControllerDocuments, BuiltInMarkImagesFillOnlyMissingFolders)
{
    const QString images = appDataLocation() + "/images";
    ASSERT_TRUE(QDir().mkpath(images + "/Bull Eyes"));
    AppController::installBuiltInMarkImages();

    EXPECT_EQ(QDir(images + "/Star Targets").entryList(QDir::Files), QStringList({"Star.pdf"}));
    EXPECT_EQ(QDir(images + "/Color Bars").entryList(QDir::Files), QStringList({"default.pdf"}));
    EXPECT_EQ(QDir(images + "/Custom Marks").entryList(QDir::Files), QStringList({"Approved.pdf"}));
    EXPECT_TRUE(QDir(images + "/Bull Eyes").entryList(QDir::Files).isEmpty());

    // The folder remains when its only image is removed, so the second installation leaves it
    // empty and a deleted image does not come back.
    QFile::remove(images + "/Star Targets/Star.pdf");
    AppController::installBuiltInMarkImages();
    EXPECT_TRUE(QDir(images + "/Star Targets").entryList(QDir::Files).isEmpty());
}

// A changed setting reaches the interface at once, as the step from mm to cm shows, without a call
// to the handler by the test.
TEST_F(ControllerDocuments, OnlyTheMeasurementSettingSetsTheInterfaceUnit)
{
    using toolbox::physical::units::length;
    Settings::instance().setMeasurement("mm");
    AppController& controller = AppController::instance();
    toolbox::qt::ui::DataProvidersManager& units = toolbox::qt::ui::DataProvidersManager::instance();
    EXPECT_EQ(units.getCurrentUnits(), length::mm);
    Settings::instance().setMeasurement("cm");
    EXPECT_EQ(units.getCurrentUnits(), length::cm);

    // Moves the unit away from the setting, so that the next calls show whether the handler reads
    // the setting again. The name is matched exactly: "Measurement" leaves pt in place,
    // "measurement" brings back cm.
    units.setCurrentUnits(length::pt);
    controller.onSettingsChanged("Measurement");
    EXPECT_EQ(units.getCurrentUnits(), length::pt);
    controller.onSettingsChanged("measurement");
    EXPECT_EQ(units.getCurrentUnits(), length::cm);
}

} // namespace

// The application controller's start: the engine choice and the start-up preset.
#include "tests/PDF/Acrobat/PluginPeer.h"
#include "tests/application/Presets/PresetFiles.h"
#include "tests/application/Shell/ControllerFixture.h"

#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/Services.h"
#include "application/Shell/AppController.h"
#include "application/Shell/PresetsManager.h"
#include "basics/Settings.h"

#include <QDir>

#include <cstring>

#include <gmock/gmock.h>

namespace {

using app::model::DocumentModel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// The recorded events put their type before this text: "5: " when the interface runs, "8: " for a
// command-line run.
constexpr char loadFailure[] =
    "Folvane failed to load preset, application will revert to default imposition settings. Check log files for "
    "more information or contact the technical support to get help.";

class ControllerStart : public shell_test::ControllerTest
{
protected:
    // Both paths can be asked for before the engine starts, which the tests need in order to put
    // the files in place first.
    QString mainPreset() const { return PresetsManager::instance().mainPresetPath(); }
    QString namedPreset(const QString& name) const { return PresetsManager::instance().presetPath(name); }

    // Every "_current_<stamp>" copy in the presets folder.
    QStringList keptCopies() const { return QDir(presetsFolder()).entryList({"_current_*"}, QDir::Files); }

    // Tells which engine was really chosen. It has to be asked before shutdown, after which there
    // is no library.
    std::string engineName() const { return pdf::Services::library()->getName(); }

    // A shuffle on 297 x 420 mm whose sheet width reads "100000_m".
    static QByteArray presetWithAnUnreadableWidth()
    {
        // Replaces nothing if the text is not found, and the preset would then be a good one. The
        // test of the interface's message therefore first asserts that the preset contains it.
        return presets_test::presetWith(DocumentModel::Shuffle, 297, 420)
            .replace(R"(value="297_mm;")", R"(value="100000_m")");
    }
};

// Fixes the starting point for the others: NUp is the default, so Shuffle or StepAndRepeat after a
// start can only come from a preset.
TEST_F(ControllerStart, WithoutPresetFilesTheJobKeepsItsDefaults)
{
    startEngine();
    EXPECT_EQ(model().layoutType(), DocumentModel::NUp);
    EXPECT_EQ(AppController::undoStack()->count(), 0);
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_EQ(engineName(), "mupdf");
}

// The setting names a preset that has no file, and the main one is taken instead. The undo stack
// stays empty, so the user cannot undo back past the loaded preset.
TEST_F(ControllerStart, AMissingStartupPresetFallsBackToTheMainPreset)
{
    Settings::instance().setStartupPreset("Gone");
    presets_test::writeFile(mainPreset(), presets_test::presetWith(DocumentModel::Shuffle, 297, 420));
    startEngine();
    EXPECT_EQ(model().layoutType(), DocumentModel::Shuffle);
    EXPECT_EQ(AppController::undoStack()->count(), 0);
}

// The two files hold different layouts, so the result tells which of them was applied last.
TEST_F(ControllerStart, TheStartupPresetWinsOverTheMainPreset)
{
    Settings::instance().setStartupPreset("Cards");
    presets_test::writeFile(mainPreset(), presets_test::presetWith(DocumentModel::Shuffle, 297, 420));
    presets_test::writeFile(namedPreset("Cards"), presets_test::presetWith(DocumentModel::StepAndRepeat, 297, 420));
    startEngine();
    EXPECT_EQ(model().layoutType(), DocumentModel::StepAndRepeat);
}

// Shutdown writes the working settings to the path of the main preset, so the copy is what then
// remains of the unreadable file. Its name is "_current_" and 14 digits, and its bytes are those
// of the original.
TEST_F(ControllerStart, ACorruptMainPresetIsKeptAsAStampedCopyAndTheJobReset)
{
    presets_test::writeFile(mainPreset(), "not a preset");
    startEngine();

    const QStringList copies = keptCopies();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(QRegExp("_current_\\d{14}").exactMatch(copies[0])) << copies[0].toStdString();
    EXPECT_EQ(shell_test::fileBytes(presetsFolder() + "/" + copies[0]), "not a preset");
    EXPECT_EQ(model().layoutType(), DocumentModel::NUp);
    EXPECT_EQ(AppController::undoStack()->count(), 0);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_THAT(events()[0], StartsWith(std::string("5: ") + loadFailure + " | "));
    // The 3 is the length of " | ", so the event must go on after it with a reason that is not
    // empty.
    EXPECT_GT(events()[0].size(), std::string("5: ").size() + std::strlen(loadFailure) + 3);
}

// Copies are made of the main preset only. A broken preset of the user's own is reported with the
// same text, and the presets folder gets no extra file.
TEST_F(ControllerStart, ACorruptStartupPresetIsReportedWithoutACopy)
{
    Settings::instance().setStartupPreset("Broken");
    presets_test::writeFile(namedPreset("Broken"), "<broken");
    startEngine();
    EXPECT_THAT(keptCopies(), IsEmpty());
    ASSERT_EQ(events().size(), 1u);
    EXPECT_THAT(events()[0], StartsWith(std::string("5: ") + loadFailure));
}

// A command-line run imposes with its own preset: a start-up preset it cannot
// read, perhaps written by a newer version, must not fail the run.
TEST_F(ControllerStart, ACommandLineRunOnlyWarnsAboutACorruptMainPreset)
{
    // The same bytes as in the interface's test above, so the options alone make the difference: a
    // milder event type, no copy, and the file left as it was.
    presets_test::writeFile(mainPreset(), "not a preset");
    startEngine({"--impose"});
    EXPECT_THAT(keptCopies(), IsEmpty());
    ASSERT_EQ(events().size(), 1u);
    EXPECT_THAT(events()[0], StartsWith(std::string("8: ") + loadFailure + " | "));
    EXPECT_EQ(shell_test::fileBytes(mainPreset()), "not a preset");
}

// The job takes what the preset holds; the interface is told which setting took
// its default, and why. A command-line run replaces the start-up preset with its
// own, and is told nothing.
TEST_F(ControllerStart, AMainPresetWithAValueThatCannotBeReadLoadsAndTheInterfaceIsToldWhich)
{
    // Guards the helper: if presets came to write the width differently, its replacement would do
    // nothing and the test would examine a good preset.
    ASSERT_TRUE(presets_test::presetWith(DocumentModel::Shuffle, 297, 420).contains(R"(value="297_mm;")"));
    presets_test::writeFile(mainPreset(), presetWithAnUnreadableWidth());
    startEngine();
    EXPECT_EQ(model().layoutType(), DocumentModel::Shuffle);
    // The expected width is asked from the model's property, so the test holds when the default
    // changes. The layout above is still taken from the preset, because one bad value does not
    // reject the rest.
    EXPECT_EQ(model().sheetWidth().toString(),
              model().get_dataPropertyInfo("sheetWidth").defaultValue.value<toolbox::paper::multi_t>().toString());
    EXPECT_THAT(events(), ElementsAre("1: Some settings of preset '_current' could not be read and were reset to "
                                      "their defaults. | sheetWidth ('100000_m': Incorrect size units specified (m))"));
    // A single value that cannot be read does not make the preset corrupt, so no copy is kept.
    EXPECT_THAT(keptCopies(), IsEmpty());
}

// The preset is still loaded, as Shuffle shows; only the message about the width is left out.
TEST_F(ControllerStart, ACommandLineRunIsToldNothingOfAMainPresetValueThatCannotBeRead)
{
    presets_test::writeFile(mainPreset(), presetWithAnUnreadableWidth());
    startEngine({"--impose"});
    EXPECT_EQ(model().layoutType(), DocumentModel::Shuffle);
    EXPECT_THAT(events(), IsEmpty());
}

// The preset is a good one and would give Shuffle, so NUp shows that it was not loaded at all.
TEST_F(ControllerStart, WithTheTestServerNoPresetIsLoaded)
{
    presets_test::writeFile(mainPreset(), presets_test::presetWith(DocumentModel::Shuffle, 297, 420));
    startEngine({"--spix=9000"});
    EXPECT_EQ(model().layoutType(), DocumentModel::NUp);
}

// An unknown name does not stop the start: the event lists the names that can be used, and the run
// goes on with the default engine.
TEST_F(ControllerStart, AnUnknownEngineIsReportedAndMuPDFUsed)
{
    startEngine({"--engine=foo"});
    EXPECT_THAT(events(),
                ElementsAre("4: Incorrect engine name specified: --engine=foo; the engines are acrobat, mupdf | "
                            "Engine name 'foo' is unknown"));
    EXPECT_EQ(engineName(), "mupdf");
}

// Here the name is known but the engine cannot serve without a pipe. That is only logged, with no
// event, unlike an unknown name.
TEST_F(ControllerStart, AcrobatOutsidePipeModeRevertsToMuPDF)
{
    startEngine({"--engine=acrobat"});
    EXPECT_THAT(log.entries(),
                ::testing::Contains("ERROR: Specified engine 'acrobat' is not supported, reverting to default"));
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_EQ(engineName(), "mupdf");
}

// The name of the default engine must be accepted as a choice, so the log may not contain the line
// about reverting that the test above expects.
TEST_F(ControllerStart, MuPDFByNameIsTheInProcessEngine)
{
    startEngine({"--engine=mupdf"});
    EXPECT_EQ(engineName(), "mupdf");
    EXPECT_FALSE(log.entries().join('\n').contains("Specified engine"));
}

TEST_F(ControllerStart, PipeModeAlwaysUsesTheAcrobatEngine)
{
    // The peer has to exist before the options are parsed, because they carry the name of its
    // pipe.
    acrobat::test::PluginPeer peer;
    parse({"--pipe=" + QString::fromStdString(peer.pipeName())});
    // Only the choice counts here; what the services do on the remote engine
    // after it has started is theirs.
    try {
        AppController::instance().initializePDFEngine();
    } catch (const std::exception&) {
    }
    EXPECT_EQ(engineName(), "acrobat");
    EXPECT_FALSE(log.entries().join('\n').contains("Specified engine"));
    // Shutdown comes before the wait, since the peer ends when its client has gone, and after the
    // engine's name was read, since the library is released here.
    AppController::instance().shutdown();
    EXPECT_EQ(peer.waitForEnd(), "client_exited");
}

} // namespace

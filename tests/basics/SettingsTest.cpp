/*
 * Drives the Settings singleton against real QSettings files and checks what it reads, stores,
 * signals and leaves on disk. A test seeds the store directly through QSettings or writeFallback()
 * where it needs to, acts through Settings::instance(), and then judges by getters, by the
 * emissions that recordEmissions() logged, or by readByNextRun(). The fixture names the
 * application but clears nothing, so the tests count on an empty store and a Settings object not
 * used before. The last tests turn to saving itself: a full disk, a killed run's leftovers and a
 * lock held meanwhile.
 */
#include "basics/Settings.h"
#include "tests/support/QStringPrinting.h"

#include "basics/SettingsKeys.h"
#include "tests/basics/SettingsStore.h"
#include "tests/support/LogFile.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/SystemCallFilters.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The keys of parameterChanged and the given NOTIFY signal's name, in emission order.
template <typename Signal>
std::shared_ptr<QStringList> recordEmissions(Settings& settings, Signal notifySignal, const QString& notifyName)
{
    // Both connections hold a copy of the shared pointer, so the list outlives this function and
    // stays valid for as long as either can still fire.
    auto log = std::make_shared<QStringList>();
    // Without a receiver object the lambdas run at once inside the emit, so the list keeps the
    // true order of the two signals.
    QObject::connect(&settings, &Settings::parameterChanged, [log](const QString& key) { *log << key; });
    QObject::connect(&settings, notifySignal, [log, notifyName] { *log << notifyName; });
    return log;
}

// A file that can't be opened gives empty bytes, the same as an empty file.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(SettingsStore, AccessorsGiveTheDefaultsOfAnEmptyStore)
{
    Settings& settings = Settings::instance();
    EXPECT_TRUE(settings.showPageNumbers());
    EXPECT_TRUE(settings.showPagePreviews());
    EXPECT_EQ(settings.measurement(), "inches");
    EXPECT_FALSE(settings.checkUpdatesDisabled());
    EXPECT_TRUE(settings.checkForUpdates());
    EXPECT_TRUE(settings.lastUpdateChecked().isNull());
    EXPECT_TRUE(settings.mainWindowGeometry().isEmpty());
    EXPECT_EQ(settings.shuffleEditorGeometry(), QRect());
    // QRect() runs from 0 to -1 on both axes, so its width and height are 0, which is what
    // isNull() asks.
    EXPECT_TRUE(settings.shuffleEditorGeometry().isNull());
    EXPECT_EQ(settings.outputFilePrefix(), "");
    EXPECT_EQ(settings.outputFileSuffix(), "_Imposed");
    // A key in neither store gives back the caller's own default.
    EXPECT_EQ(settings.get("PreviewTwoPages", false), QVariant(false));
}

TEST_F(SettingsStore, ValuesOfEveryTypeSurviveTheStore)
{
    Settings& settings = Settings::instance();
    settings.setShowPageTops(false);
    settings.setLastUpdateChecked(QDate(2025, 4, 5));
    // The explicit length keeps the zero byte; without it the array would end after the first
    // byte.
    settings.setMainWindowGeometry(QByteArray("\x01\x00\xff", 3));
    settings.setShuffleEditorGeometry(QRect(10, 20, 300, 400));
    settings.setOutputFileSuffix("_sheets");

    // An INI file holds a bool as plain text, so the next run gets the string "false" and toBool()
    // has to turn it back.
    EXPECT_EQ(readByNextRun(settings_keys::showPageTops).toBool(), false);
    EXPECT_EQ(readByNextRun(settings_keys::lastUpdateChecked), QVariant(QDate(2025, 4, 5)));
    EXPECT_EQ(readByNextRun(settings_keys::mainWindowGeometry).toByteArray(), QByteArray("\x01\x00\xff", 3));
    EXPECT_EQ(readByNextRun(settings_keys::shuffleEditorGeometry), QVariant(QRect(10, 20, 300, 400)));
    EXPECT_EQ(readByNextRun(settings_keys::outputFileSuffix), QVariant("_sheets"));
}

TEST_F(SettingsStore, BoolStoredAsTextReadsAsBool)
{
    // QSettings objects for the same organisation and application share their data within a
    // process, so Settings sees this write without a sync.
    QSettings("Quillmoor", "Folvane").setValue(settings_keys::developerMode, "true");
    EXPECT_TRUE(Settings::instance().developerMode());
}

TEST_F(SettingsStore, KeyOnlyInTheFallbackStoreIsReadFromThere)
{
    writeFallback(settings_keys::measurement, "mm");
    writeFallback(settings_keys::showPageFrames, false);
    Settings& settings = Settings::instance();
    // The default is "inches", so "mm" can only have come from the fallback store.
    EXPECT_EQ(settings.measurement(), "mm");
    EXPECT_FALSE(settings.showPageFrames());
    EXPECT_EQ(settings.get("absent everywhere", 7), QVariant(7));
}

TEST_F(SettingsStore, WritingAFallbackValueStoresItAndSignalsAndHidesTheFallback)
{
    writeFallback(settings_keys::language, "Spanish");
    Settings& settings = Settings::instance();
    const auto emitted = recordEmissions(settings, &Settings::LanguageChanged, "LanguageChanged");

    // The value equals what the fallback already gives, yet it must count as a change, because the
    // main store does not hold the key yet.
    settings.setLanguage("Spanish");
    EXPECT_EQ(*emitted, QStringList({"Language", "LanguageChanged"}));

    // From here the two stores disagree, which shows which of them wins.
    writeFallback(settings_keys::language, "English");
    EXPECT_EQ(settings.language(), "Spanish");
    EXPECT_EQ(readByNextRun(settings_keys::language), QVariant("Spanish"));
}

TEST_F(SettingsStore, WritingTheStoredValueAgainEmitsNothing)
{
    Settings& settings = Settings::instance();
    settings.setDeveloperMode(true);
    // Recording starts after the first write, so that write's own signals are not in the list.
    const auto emitted = recordEmissions(settings, &Settings::DeveloperModeChanged, "DeveloperModeChanged");
    settings.setDeveloperMode(true);
    settings.set(settings_keys::developerMode, true);
    EXPECT_TRUE(emitted->isEmpty());
}

TEST_F(SettingsStore, ValueReadBackAsTextEqualsTheSameBoolean)
{
    // How the next run sees a boolean the settings file holds.
    QSettings("Quillmoor", "Folvane").setValue(settings_keys::showPageFrames, "true");
    Settings& settings = Settings::instance();
    const auto emitted = recordEmissions(settings, &Settings::ShowPageFramesChanged, "ShowPageFramesChanged");
    // The store holds the text "true" and the setter passes a bool: compared without conversion
    // they would differ and signal a change that is none.
    settings.setShowPageFrames(true);
    EXPECT_TRUE(emitted->isEmpty());
    settings.setShowPageFrames(false);
    EXPECT_EQ(*emitted, QStringList({"showpageframes", "ShowPageFramesChanged"}));
}

TEST_F(SettingsStore, ParameterChangedComesBeforeTheNotifySignal)
{
    Settings& settings = Settings::instance();
    const auto emitted = recordEmissions(settings, &Settings::OutputFilePrefixChanged, "OutputFilePrefixChanged");
    settings.setOutputFilePrefix("job_");
    // The key is signalled with its group, the part before the slash, just as it is stored.
    EXPECT_EQ(*emitted, QStringList({"OutputFile/OutputFilePrefix", "OutputFilePrefixChanged"}));
}

TEST_F(SettingsStore, WriteByKeyAloneEmitsOnlyParameterChanged)
{
    Settings& settings = Settings::instance();
    const auto emitted = recordEmissions(settings, &Settings::ShowPagePreviewsChanged, "ShowPagePreviewsChanged");
    // No property is named here, so there is no NOTIFY signal to send; the getter must still see
    // the new value.
    settings.set(settings_keys::showPagePreviews, false);
    EXPECT_EQ(*emitted, QStringList({"showpagepreviews"}));
    EXPECT_FALSE(settings.showPagePreviews());
}

TEST_F(SettingsStore, MeasurementUnitIsCachedAndRenewedByEveryWrite)
{
    Settings& settings = Settings::instance();
    // This first call also fills the cache that the next check relies on.
    EXPECT_EQ(settings.measurementUnits(), 3); // "inches" by default

    // Written behind the store's back: the cache still answers.
    QSettings("Quillmoor", "Folvane").setValue(settings_keys::measurement, "pt");
    EXPECT_EQ(settings.measurementUnits(), 3);

    // Stays at -1 if the listener is never called for the measurement key.
    int unitSeenByListener = -1;
    // Reading the unit inside the signal shows the order of steps: the cache must be renewed
    // before parameterChanged goes out, or the listener would still get 3 after the write of "cm"
    // instead of 2.
    QObject::connect(&settings, &Settings::parameterChanged, [&](const QString& key) {
        if (key == settings_keys::measurement)
            unitSeenByListener = settings.measurementUnits();
    });
    settings.setMeasurement("cm");
    EXPECT_EQ(unitSeenByListener, 2);
    // The write by key alone must renew the cache too, not just the setter.
    settings.set(settings_keys::measurement, "millimeters");
    EXPECT_EQ(unitSeenByListener, 1);
    EXPECT_EQ(settings.measurementUnits(), 1);
}

TEST_F(SettingsStore, UnknownMeasurementFallsBackToInchesWithAWarningAndKeepsTheKey)
{
    QSettings("Quillmoor", "Folvane").setValue(settings_keys::measurement, "furlongs");
    // The warning is printed while the unit is worked out, so the capture has to start before the
    // first call of measurementUnits().
    testing::internal::CaptureStdout();
    const int unit = Settings::instance().measurementUnits();
    const std::string console = testing::internal::GetCapturedStdout();

    EXPECT_EQ(unit, 3);
    EXPECT_NE(console.find("WARNING"), std::string::npos) << console;
    EXPECT_NE(console.find("Incorrect size units specified (furlongs)"), std::string::npos) << console;
    // Falling back changes the unit in use but not the stored text.
    EXPECT_EQ(Settings::instance().measurement(), "furlongs");
}

TEST_F(SettingsStore, UnknownPropertyNameStillWritesAndSignals)
{
    Settings& settings = Settings::instance();
    const auto emitted = recordEmissions(settings, &Settings::LanguageChanged, "LanguageChanged");
    // No property has this name, so no NOTIFY signal can follow, but the value is stored and
    // parameterChanged sent all the same.
    settings.set("RunPreflightOnImposition", false, "NoSuchProperty");
    EXPECT_EQ(*emitted, QStringList({"RunPreflightOnImposition"}));
    EXPECT_EQ(settings.get("RunPreflightOnImposition", true), QVariant(false));
}

TEST_F(SettingsStore, WorkersReadWhileTheMainThreadWrites)
{
    Settings& settings = Settings::instance();
    std::vector<std::thread> readers;
    std::atomic<bool> sawBadUnit{false};
    for (int i = 0; i < 4; ++i)
        readers.emplace_back([&] {
            for (int n = 0; n < 2000; ++n) {
                const int unit = settings.measurementUnits();
                // The store starts at "inches" (3) and the writer below uses just "mm" (1) and
                // "inches" (3), so another number means a reader saw a half-made change.
                if (unit != 1 && unit != 3)
                    sawBadUnit = true;
                settings.showPagePreviews();
            }
        });
    // The last round has n = 199, which is odd, so the store ends on "mm" and the final check
    // expects 1.
    for (int n = 0; n < 200; ++n)
        settings.setMeasurement(n % 2 ? "mm" : "inches");
    // The readers use locals of this test by reference, so they must end before those are judged
    // or go out of scope.
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_FALSE(sawBadUnit);
    EXPECT_EQ(settings.measurementUnits(), 1);
}

TEST_F(SettingsStore, SavingOntoAFullDiskIsLoggedAndKeepsTheEarlierFile)
{
    folvane::test::logText(); // the log goes to a file from here on
    Settings& settings = Settings::instance();
    settings.setOutputFileSuffix("_Earlier");
    // The earlier value has to be on disk before its bytes are read for the later comparison.
    ASSERT_TRUE(settings.save());
    const QString file = QSettings("Quillmoor", "Folvane").fileName();
    const QByteArray earlier = readAll(file);
    {
        folvane::test::SmallDisk disk(QFileInfo(file).absolutePath());
        if (!disk.isMounted())
            GTEST_SKIP() << disk.unavailable;
        // The disk is filled before the new value is set, so that saving it finds no room.
        disk.fill();
        settings.setOutputFileSuffix("_Later");
        EXPECT_FALSE(settings.save());
        const QString log = folvane::test::logText();
        EXPECT_TRUE(log.contains("ERROR:") &&
                    log.contains("Failed to save the settings to " + file + ": the file could not be written"))
            << log.toStdString();
    }
    // Compared after the block, when the small disk's destructor has run.
    EXPECT_EQ(readAll(file), earlier);
}

TEST_F(SettingsStore, AStartRemovesWhatARunKilledWhileSavingLeftAndNothingElse)
{
    const QString file = QSettings("Quillmoor", "Folvane").fileName();
    // The temporary QSettings writes its change out when it is destroyed at the end of this
    // statement, so the file exists for the copy below.
    QSettings("Quillmoor", "Folvane").setValue("Language", "de");
    const QDir folder = QFileInfo(file).dir();
    // The user's own copy, of a name a temporary file might have, made long before.
    const QString backup = file + ".backup";
    ASSERT_TRUE(QFile::copy(file, backup));
    QFile old(backup);
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    // An hour back, so that the copy can't be taken for something a run has just left behind.
    old.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    old.close();

    // On a file system without anonymous files, killed between writing and renaming.
    const auto killedWhileSaving = [] {
        folvane::test::refuseAnonymousFiles();
        folvane::test::killAtRename();
        // The write happens in the destructor of this temporary, and its rename is where the
        // process is killed.
        QSettings("Quillmoor", "Folvane").setValue("Language", "fr");
    };
    // The death test runs this in a child process, so neither the refusals nor the kill touch the
    // test itself.
    EXPECT_EXIT(killedWhileSaving(), testing::KilledBySignal(SIGKILL), "");
    // The four are the settings, the backup, and the lock file and temporary file that the killed
    // child could not remove.
    ASSERT_EQ(folder.entryList(QDir::Files | QDir::Hidden).size(), 4)
        << folder.entryList(QDir::Files | QDir::Hidden).join(", ").toStdString();

    // The killed write never reached the real name, so the earlier "de" stands; this first use of
    // Settings is also the start that cleans up.
    EXPECT_EQ(Settings::instance().language(), "de");
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList({"Folvane.conf", "Folvane.conf.backup"}));
}

TEST_F(SettingsStore, WhileAnotherRunSavesItsTemporaryFileIsKept)
{
    const QString file = QSettings("Quillmoor", "Folvane").fileName();
    QSettings("Quillmoor", "Folvane").setValue("Language", "de");
    // QSettings takes a lock of this same name while it writes, so holding it looks like a save in
    // progress.
    QLockFile saving(file + ".lock");
    ASSERT_TRUE(saving.lock());
    const QString temporary = file + ".AbCdEf";
    // The file object closes at once and leaves an empty file, named like a save's temporary.
    QFile(temporary).open(QIODevice::WriteOnly);

    Settings::instance();
    EXPECT_TRUE(QFile::exists(temporary));
}

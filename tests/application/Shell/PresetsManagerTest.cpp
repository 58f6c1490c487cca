// The presets folder: choosing it, the one-time import, the list and the
// operations the interface calls.
#include "tests/application/Presets/ChangeWaiter.h"
#include "tests/application/Presets/LogLines.h"
#include "tests/application/Presets/PresetFiles.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/SystemCallFilters.h"

#include "app/model/FVDocument.h"
#include "application/Presets/DocumentXml.h"
#include "application/Presets/PresetDescriptor.h"
#include "application/Shell/AppController.h"
#include "application/Shell/PresetsManager.h"
#include "basics/SafeFileWriter.h"
#include "basics/Settings.h"
#include "basics/StandardFolders.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using app::model::DocumentModel;

QString defaultFolder()
{
    // The folder a manager uses when the settings name none or a relative one.
    return appDataLocation() + "/presets_v3";
}

// Where the previous version kept its presets.
QString previousFolder()
{
    // cleanPath() takes out the ".." by text alone, so the folder need not exist: a data location
    // /d/Org/App would give /d/Folvane.
    return QDir::cleanPath(appDataLocation() + "/../../Folvane");
}

// Files of these names and contents; a content of "/" makes a folder instead.
void make(const QString& folder, const std::vector<std::pair<QString, QByteArray>>& files)
{
    // mkpath() also succeeds for a folder that is already there, so repeated calls add files to
    // it. A failed ASSERT leaves this helper, not the calling test.
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& [name, content] : files) {
        if (content == "/")
            ASSERT_TRUE(QDir(folder).mkpath(name));
        else
            presets_test::writeFile(QDir(folder).filePath(name), content);
    }
}

// Makes empty presets in the default folder. Names come without the extension: "b" becomes
// b.fvPreset.
void touch(const QStringList& names)
{
    std::vector<std::pair<QString, QByteArray>> files;
    for (const QString& name : names)
        files.emplace_back(name + ".fvPreset", QByteArray());
    make(defaultFolder(), files);
}

PresetDescriptor* at(const PresetsManager& manager, int index)
{
    // value() gives null for an index past the end and qobject_cast passes it on, so the index
    // must be within the list wherever the result is used unchecked.
    return qobject_cast<PresetDescriptor*>(manager.list().value(index));
}

QStringList names(const PresetsManager& manager)
{
    QStringList shown;
    for (QObject* descriptor : manager.list())
        shown.append(qobject_cast<PresetDescriptor*>(descriptor)->name());
    return shown;
}

void rescan(PresetsManager& manager)
{
    // Called by name through the meta-object, so the method must stay a slot or invokable with
    // this spelling. Manager and test share a thread, which makes the call direct: the rescan has
    // run when this returns.
    ASSERT_TRUE(QMetaObject::invokeMethod(&manager, "rescan"));
}

class PresetsFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt builds its application data locations from these names, so they are set before a test
        // asks for a folder or makes a manager.
        QCoreApplication::setOrganizationName("Quillmoor");
        QCoreApplication::setApplicationName("Folvane");
        presets_test::registerModelTypes();
    }

    presets_test::LogLines log;
};

TEST_F(PresetsFolder, ListsPresetFilesInNameOrder)
{
    touch({"b", "A", "c", ".hidden"});
    // Of these, d.FVPRESET alone is a preset: the extension counts in any case. The others lack
    // the extension, have nothing before it, or are a folder that bears it.
    make(defaultFolder(), {{"d.FVPRESET", ""},
                           {"_current", ""},
                           {"_current_20250101120000", ""},
                           {".fvPreset", ""},
                           {"notes.txt", ""},
                           {"folder.fvPreset", "/"}});
    const PresetsManager& manager = PresetsManager::instance();
    EXPECT_EQ(&PresetsManager::instance(), &manager);
    EXPECT_EQ(names(manager), QStringList({"A", "b", "c", "d"}));
    EXPECT_EQ(at(manager, 0)->path(), defaultFolder() + "/A.fvPreset");
    EXPECT_EQ(at(manager, 3)->path(), defaultFolder() + "/d.FVPRESET");

    EXPECT_EQ(manager.rootFolder(), defaultFolder());
    EXPECT_EQ(manager.mainPresetPath(), defaultFolder() + "/_current");
    EXPECT_EQ(manager.presetPath("Job 7"), defaultFolder() + "/Job 7.fvPreset");
    EXPECT_EQ(log.entries(), QStringList({"INFORMATION: Looking for presets folder at " + defaultFolder(),
                                          "INFORMATION:  - presets folder found, no initialization is required"}));
}

TEST_F(PresetsFolder, FilterShowsNamesThatContainIt)
{
    touch({"Alpha", "Banana", "ANSI"});
    PresetsManager manager;
    QSignalSpy changes(&manager, &PresetsManager::listChanged);
    manager.setFilter("an");
    // Matching ignores case: "an" is found in ANSI and Banana, but not in Alpha.
    EXPECT_EQ(names(manager), QStringList({"ANSI", "Banana"}));
    manager.setFilter("an");
    EXPECT_EQ(changes.count(), 1);
    // A true result confirms that filter is a declared, writable property. The null text shows the
    // whole list again.
    ASSERT_TRUE(manager.setProperty("filter", QString()));
    // Sorting ignores case too: l comes before n, so Alpha precedes ANSI, while by character code
    // N would come before l.
    EXPECT_EQ(names(manager), QStringList({"Alpha", "ANSI", "Banana"}));
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(PresetsFolder, RescanRenewsTheListOnlyWhenTheFilesChange)
{
    make(defaultFolder(), {{"a.fvPreset", presets_test::presetWith(DocumentModel::CutStack, 210, 297)}});
    touch({"b"});
    PresetsManager manager;
    const QList<QObject*> before = manager.list();
    EXPECT_EQ(presets_test::described(*at(manager, 0)), "Cut Stack, A4");

    QSignalSpy changes(&manager, &PresetsManager::listChanged);
    rescan(manager);
    // Unchanged files keep the same descriptor objects, not just equal names; a new descriptor
    // would answer "---" until its file had been read.
    EXPECT_EQ(manager.list(), before);
    EXPECT_EQ(at(manager, 0)->details(), "Cut Stack, A4");
    EXPECT_EQ(changes.count(), 0);

    // The watcher sees a new file.
    QPointer<QObject> dropped = before[0];
    // No rescan() here: wait() below runs the event loop until the manager itself notices the file
    // and announces the list.
    touch({"B2"});
    ASSERT_TRUE(changes.wait());
    EXPECT_EQ(names(manager), QStringList({"a", "b", "B2"}));
    // Such a change renews the whole list, a and b included, so pointers from an earlier list()
    // must not be used after it.
    for (QObject* descriptor : manager.list())
        EXPECT_FALSE(before.contains(descriptor));
    // deleteLater() waits for an event loop, and the test runs none here, so the pending deletions
    // are carried out by hand. The QPointer turns null once the old descriptor is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dropped.isNull());
}

TEST_F(PresetsFolder, Names)
{
    touch({"Untitled 1", "Untitled 3"});
    const PresetsManager manager;
    // Numbers 1 and 3 are taken, so the gap is offered rather than the number after the highest.
    EXPECT_EQ(manager.firstUnusedName(), "Untitled 2");
    // The two dots become one underscore, the slash and the colon one each, and the space stays.
    EXPECT_EQ(manager.sanitizeName("a..b/c:d e"), "a_b_c_d e");
}

// The manager as the interface's scripts see it.
class ScriptedPresets : public PresetsFolder
{
protected:
    void SetUp() override
    {
        PresetsFolder::SetUp();
        touch({"a", "b"});
        // A folder with a preset's file name: it is not listed, yet removing it by name reaches
        // the file system and fails there.
        make(defaultFolder(), {{"locked.fvPreset", "/"}});
        manager = std::make_unique<PresetsManager>();
        engine.globalObject().setProperty("presets", engine.newQObject(manager.get()));
    }

    // The error text, or an empty text when the call succeeded.
    QString run(const QString& script) { return engine.evaluate(script).toString(); }

    std::unique_ptr<PresetsManager> manager;
    QJSEngine engine;
};

TEST_F(ScriptedPresets, FailuresAreScriptErrorsThatChangeNothing)
{
    QSignalSpy changes(manager.get(), &PresetsManager::listChanged);
    const struct
    {
        const char* script;
        // The whole text of the script error, including the "Error: " that JavaScript puts before
        // the message.
        const char* error;
    } cases[] = {
        {"presets.renamePreset('missing', 'x')", "Error: Can't find preset file"},
        {"presets.renamePreset('a', 'b')", "Error: Target preset already exists"},
        // Names whose file would be hidden, outside the folder, or none.
        {"presets.renamePreset('a', '')", "Error: A preset name cannot be empty"},
        {"presets.renamePreset('a', '..')", "Error: A preset name cannot be only dots"},
        {"presets.renamePreset('a', '.hidden')",
         "Error: A preset name cannot begin with a dot: its file would be hidden"},
        {"presets.renamePreset('a', '../a')",
         "Error: A preset name cannot hold \"/\" or a null character: no file name can"},
        {"presets.renamePreset('a', 'a\\u0000b')",
         "Error: A preset name cannot hold \"/\" or a null character: no file name can"},
        {"presets.saveCurrentPreset('../a')",
         "Error: A preset name cannot hold \"/\" or a null character: no file name can"},
        {"presets.saveCurrentPreset('.hidden')",
         "Error: A preset name cannot begin with a dot: its file would be hidden"},
        {"presets.removePreset('missing')", "Error: Can't find preset file"},
        {"presets.removePreset('locked')", "Error: Unable to remove preset file: Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const QJSValue result = engine.evaluate(c.script);
        EXPECT_TRUE(result.isError());
        EXPECT_EQ(result.toString(), c.error);
    }
    EXPECT_EQ(names(*manager), QStringList({"a", "b"}));
    EXPECT_TRUE(QFile::exists(manager->presetPath("a")));
    EXPECT_TRUE(QFile::exists(manager->presetPath("b")));
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ScriptedPresets, RenameFollowsTheFileAndRemoveDropsIt)
{
    // Held through both renames: the descriptor object stays and takes the new name and path, so
    // pointers to it remain usable.
    PresetDescriptor* a = at(*manager, 0);
    QSignalSpy renamed(a, &PresetDescriptor::changed);
    QSignalSpy changes(manager.get(), &PresetsManager::listChanged);

    EXPECT_FALSE(engine.evaluate("presets.renamePreset('a', 'A')").isError());
    EXPECT_TRUE(QFile::exists(manager->presetPath("A")));
    EXPECT_FALSE(QFile::exists(manager->presetPath("a")));
    EXPECT_EQ(a->name(), "A");
    EXPECT_EQ(a->path(), manager->presetPath("A"));
    EXPECT_EQ(renamed.count(), 1);

    // The order is mended by the rescan that follows.
    EXPECT_FALSE(engine.evaluate("presets.renamePreset('A', 'z')").isError());
    // Renaming is announced by the descriptor, not by the list, and z keeps the first place that a
    // had.
    EXPECT_EQ(names(*manager), QStringList({"z", "b"}));
    EXPECT_EQ(changes.count(), 0);
    rescan(*manager);
    EXPECT_EQ(names(*manager), QStringList({"b", "z"}));

    EXPECT_FALSE(engine.evaluate("presets.removePreset('b')").isError());
    EXPECT_FALSE(QFile::exists(manager->presetPath("b")));
    EXPECT_EQ(names(*manager), QStringList({"z"}));
    // One signal from the rescan that sorted z behind b, one from the removal, which needs no
    // rescan.
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(PresetsFolder, NativeCallersGetTheFailureAsAnException)
{
    PresetsManager manager;
    for (const auto& call : {std::function<void()>([&] { manager.renamePreset("missing", "x"); }),
                             std::function<void()>([&] { manager.removePreset("missing"); })}) {
        try {
            call();
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& e) {
            // Without a script engine between, the failure arrives as a C++ exception, and its
            // text lacks the "Error: " prefix.
            EXPECT_STREQ(e.what(), "Can't find preset file");
        }
    }
}

TEST_F(PresetsFolder, SavingUnderANewNameInsertsItInOrder)
{
    touch({"a", "c"});
    PresetsManager manager;
    QSignalSpy changes(&manager, &PresetsManager::listChanged);
    // The application's own working document, which saveCurrentPreset() writes out, so it is
    // changed before the save.
    DocumentModel& working = *app::model::getDocumentModel(AppController::document().get());
    working.setLayoutType(DocumentModel::Shuffle);
    working.setColumns(5);

    manager.saveCurrentPreset("B");
    // B goes between a and c because case is ignored, and it is listed without waiting for the
    // watcher.
    EXPECT_EQ(names(manager), QStringList({"a", "B", "c"}));
    EXPECT_EQ(changes.count(), 1);
    rescan(manager);
    // The save already recorded the new file, so the rescan finds nothing to renew.
    EXPECT_EQ(changes.count(), 1);

    app::model::FVDocument loaded;
    QFile file(manager.presetPath("B"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    deserializeDocumentXml(loaded, &file);
    EXPECT_EQ(app::model::getDocumentModel(&loaded)->serialize(), working.serialize());
}

TEST_F(PresetsFolder, SavingUnderAListedNameDescribesItAgain)
{
    make(defaultFolder(), {{"Job.fvPreset", "not a preset"}});
    PresetsManager manager;
    PresetDescriptor* job = at(manager, 0);
    // "---" is what details() answers as long as it has no description to give.
    EXPECT_EQ(job->details(), "---");

    DocumentModel& working = *app::model::getDocumentModel(AppController::document().get());
    working.setLayoutType(DocumentModel::Booklet_SaddleStitch);
    working.setSheetWidth(presets_test::millimetres(148));
    working.setSheetHeight(presets_test::millimetres(210));
    QSignalSpy changes(&manager, &PresetsManager::listChanged);
    QSignalSpy reset(job, &PresetDescriptor::changed);
    manager.saveCurrentPreset("Job");
    // The first description may already have read the new file and announced it.
    EXPECT_GE(reset.count(), 1);
    // Overwriting the file drops the old description, so the placeholder is back until the new
    // file has been read.
    EXPECT_EQ(job->details(), "---");
    // The name was listed already, so its descriptor object is reused and the list announces
    // nothing.
    EXPECT_EQ(manager.list(), QList<QObject*>{job});
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(presets_test::described(*job), "Booklet, A5");
}

TEST_F(PresetsFolder, FolderThatCannotBeMadeFailsSaves)
{
    // A plain file in the middle of the path stops the folder from being made whoever runs the
    // test, where a read-only folder would not stop root.
    const QString blocker = QDir::temp().filePath("blocker");
    presets_test::writeFile(blocker, "a file, not a folder");
    Settings::instance().setPresetsFolderPath(blocker + "/presets");
    // The constructor reads the setting, so that comes first. A folder that can't be made leaves
    // an empty list, with no exception until something is saved.
    PresetsManager manager;
    EXPECT_TRUE(manager.list().isEmpty());

    QSignalSpy changes(&manager, &PresetsManager::listChanged);
    try {
        manager.saveCurrentPreset("Job");
        ADD_FAILURE() << "saved";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(),
                  "Can't open the file: " + (blocker + "/presets/Job.fvPreset").toStdString() + ": Not a directory");
    }
    EXPECT_TRUE(manager.list().isEmpty());
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(PresetsFolder, SavingOntoAFullDiskFailsWithTheReasonAndKeepsTheEarlierPreset)
{
    folvane::test::SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.unavailable;
    Settings::instance().setPresetsFolderPath(disk.folder());
    const QByteArray earlier = presets_test::presetWith(DocumentModel::Shuffle, 297, 420);
    presets_test::writeFile(disk.filePath("Job.fvPreset"), earlier);
    PresetsManager manager;
    disk.fill();

    try {
        manager.saveCurrentPreset("Job");
        ADD_FAILURE() << "saved";
    } catch (const std::runtime_error& e) {
        const std::string path = disk.filePath("Job.fvPreset").toStdString();
        EXPECT_EQ(e.what(), "Can't write the data: " + path + ": No space left on device");
    }
    QFile kept(disk.filePath("Job.fvPreset"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Byte for byte the old file: the new data must not touch it before it is complete on the
    // disk.
    EXPECT_EQ(kept.readAll(), earlier);
}

TEST_F(PresetsFolder, AStartRemovesWhatARunKilledWhileSavingTheWorkingDocumentLeft)
{
    make(defaultFolder(), {{"_current", "<document/>"}});
    // On a file system without anonymous files, killed while writing.
    const auto killedWhileSaving = [] {
        // This runs in the child process of the death test, so the refusal does not reach the test
        // itself. It forces a named temporary file; an anonymous one would vanish with the
        // process.
        folvane::test::refuseAnonymousFiles();
        aux::SafeFileWriter writer(defaultFolder() + "/_current");
        writer.open();
        writer.write("<doc");
        // SIGKILL cannot be handled, so the writer's destructor has no chance to tidy up.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(killedWhileSaving(), testing::KilledBySignal(SIGKILL), "");
    const QDir folder(defaultFolder());
    // The _current file and the leftover, which may be hidden. Without this check the test would
    // pass even if nothing had been left.
    ASSERT_EQ(folder.entryList(QDir::Files | QDir::Hidden).size(), 2);

    PresetsManager manager;
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"_current"});
}

TEST_F(PresetsFolder, CustomFolderMustBeAbsolute)
{
    const QString custom = QDir::temp().filePath("My Presets");
    // Blanks around the path are trimmed; the one inside "My Presets" stays.
    Settings::instance().setPresetsFolderPath("  " + custom + "\t");
    EXPECT_EQ(PresetsManager().rootFolder(), custom);
    EXPECT_TRUE(QDir(custom).exists());

    presets_test::LogLines relative;
    Settings::instance().setPresetsFolderPath("Presets");
    EXPECT_EQ(PresetsManager().rootFolder(), defaultFolder());
    // The lines after these depend on whether the default folder exists, so they are not compared.
    EXPECT_EQ(relative.entries().mid(0, 3),
              QStringList({"ERROR: Custom presets folder path is not absolute: Presets",
                           "ERROR: Reverting to the default one",
                           "INFORMATION: Looking for presets folder at " + defaultFolder()}));
}

TEST_F(PresetsFolder, ManagerWaitsForItsDescriptionsWhenDeleted)
{
    for (int i = 0; i < 8; ++i) {
        make(defaultFolder(),
             {{QString("Job %1.fvPreset").arg(i), presets_test::presetWith(DocumentModel::NUp, 210, 297)}});
    }
    auto manager = std::make_unique<PresetsManager>();
    std::atomic<int> described{0};
    for (QObject* descriptor : manager->list()) {
        auto* preset = qobject_cast<PresetDescriptor*>(descriptor);
        // Connected before details() so that no announcement is missed. With no receiver object
        // the lambda runs in whichever thread emits the signal, hence the atomic counter.
        QObject::connect(preset, &PresetDescriptor::changed, [&described] { ++described; });
        EXPECT_EQ(preset->details(), "---");
    }
    // The destructor must wait for all eight descriptions: no event loop runs before the count is
    // checked.
    manager.reset();
    EXPECT_EQ(described, 8);
}

// The first start with a presets folder takes the previous version's presets.
TEST_F(PresetsFolder, FirstStartImportsThePreviousPresetsOnce)
{
    // Searched first; the older folder below counts only if this one does not exist, and an empty
    // one still ends the search.
    const QString v3 = previousFolder() + "/presets_v3";
    const QString old = previousFolder() + "/presets";
    const QString looking = "INFORMATION:  - looking for old presets at: ";
    const struct
    {
        const char* name;
        // Makes the new presets folder, empty, before the start. Its existence alone rules out an
        // import, whatever the older folders hold.
        bool folderExists;
        // Older folders with their files; an empty list still makes the folder. One _last_project
        // is given with its length, 10, because it holds a null character: the name read from it
        // is "Job 7", up to the null.
        std::vector<std::pair<QString, std::vector<std::pair<QString, QByteArray>>>> oldFolders;
        // What the new folder then holds, hidden files included. The old _current and hidden
        // presets are left behind; a _current here is the copy of the last project.
        QStringList imported;
        // Content of that copy, empty where none is made: "Job 7" with a line break after it is
        // taken whole, names no file, and so yields no copy.
        QByteArray mainPreset;
        QStringList logTail;
    } cases[] = {
        {"presets and the last project",
         false,
         {{v3,
           {{"One.fvPreset", "1"},
            {"two.FVPRESET", "2"},
            {"_last_project.fvPreset", "last"},
            {"_current", "old working settings"},
            {".hidden.fvPreset", "h"}}}},
         {"One.fvPreset", "_current", "two.FVPRESET"},
         "last",
         {looking + v3, "INFORMATION:  - importing old presets", "INFORMATION:  - copying preset 'One.fvPreset'",
          "INFORMATION:  - copying preset 'two.FVPRESET'",
          "INFORMATION:  - importing last used project from: " + v3 + "/_last_project.fvPreset"}},
        {"an empty newer folder stops the search",
         false,
         {{v3, {}}, {old, {{"Old.fvPreset", "o"}}}},
         {},
         "",
         {looking + v3}},
        {"the older folder names its last project",
         false,
         {{old, {{"Job 7.fvPreset", "seven"}, {"_last_project", QByteArray("Job 7\0junk", 10)}}}},
         {"Job 7.fvPreset", "_current"},
         "seven",
         {looking + old, "INFORMATION:  - importing old presets", "INFORMATION:  - copying preset 'Job 7.fvPreset'",
          "INFORMATION:  - importing last used project from: " + old + "/Job 7.fvPreset"}},
        {"the name of the last project is taken whole",
         false,
         {{v3, {{"_last_project", "Job 7\n"}, {"Job 7.fvPreset", "seven"}}}},
         {"Job 7.fvPreset"},
         "",
         {looking + v3, "INFORMATION:  - importing old presets", "INFORMATION:  - copying preset 'Job 7.fvPreset'"}},
        {"an unreadable last project",
         false,
         {{v3, {{"_last_project", "/"}}}},
         {},
         "",
         {looking + v3,
          "ERROR: Failed to read last project information: Can't open the file: " + v3 + "/_last_project"}},
        {"an existing folder is never filled",
         true,
         {{v3, {{"One.fvPreset", "1"}, {"_last_project.fvPreset", "last"}}}},
         {},
         "",
         {"INFORMATION:  - presets folder found, no initialization is required"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders go before each case, since a new folder left by one would keep the next
        // from importing.
        QDir(defaultFolder()).removeRecursively();
        QDir(previousFolder()).removeRecursively();
        if (c.folderExists)
            make(defaultFolder(), {});
        for (const auto& [folder, files] : c.oldFolders)
            make(folder, files);

        // Started after the files are in place and before the manager, whose constructor does the
        // import.
        presets_test::LogLines entries;
        const PresetsManager manager;
        EXPECT_EQ(QDir(defaultFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name), c.imported);
        QFile mainPreset(manager.mainPresetPath());
        EXPECT_EQ(mainPreset.open(QIODevice::ReadOnly) ? mainPreset.readAll() : QByteArray(), c.mainPreset);
        const QStringList logged = entries.entries();
        EXPECT_EQ(logged.mid(logged.size() - c.logTail.size()), c.logTail);
    }
}

} // namespace

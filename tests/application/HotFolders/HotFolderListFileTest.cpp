/*
 * Checks the JSON file that holds the list of hot folders, both ways: tests put raw bytes at its
 * path and look at the folders read, or write folders and look at the bytes or read them back.
 * Folders are compared through toMap(), whose keys are also the keys in the file. A list file
 * object remembers what its read found, so the tests about keeping a damaged file read and write
 * through one object, while others use a fresh one for each call. The last tests make the disk
 * refuse the write, and are skipped where such a disk cannot be mounted.
 */
#include "application/HotFolders/HotFolderListFile.h"
#include "tests/application/HotFolders/HotFolderFixture.h"
#include "tests/support/LogFile.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

#include <limits>

using namespace folvane::test;

namespace {

// Spelt out here and not taken from hotFoldersFilePath(), so that the place itself is tested. That
// function also makes the folder, which would spoil the check that it was missing before.
QString listPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/Quillmoor/Folvane/hot-folders.json";
}

// Replaces whatever the file held and makes its folder if needed. The file is closed on return, so
// a reader that follows sees all the bytes. A failed ASSERT ends only this helper, not the test.
void writeList(const QByteArray& content)
{
    QDir().mkpath(QFileInfo(listPath()).path());
    QFile file(listPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Keeps the order of the list, so a comparison checks the order as well as the names.
QStringList names(const HotFolderList& folders)
{
    QStringList list;
    for (const auto& folder : folders)
        list.append(folder->name());
    return list;
}

// A folder with every setting away from its default.
void changeEverySetting(HotFolder& folder, const QString& name)
{
    // The name goes into the paths too, so two folders changed here differ in several settings and
    // a mix-up between them would show. A setting added to the class needs a line here, or its
    // loss on the way through the file would go unnoticed.
    folder.setName(name);
    folder.setPreset("/presets/" + name + ".fvPreset");
    folder.setSourceFolder("/in/" + name);
    folder.setSourceMask("^inv");
    folder.setTargetFolder("/out/" + name);
    folder.setTargetTemplate("{name}-out");
    folder.setEnabled(false);
    folder.setSkipExistingFiles(false);
    folder.setDeleteSourceFiles(true);
    folder.setOverwriteTargetFiles(false);
    folder.setSourceMaskIsRegex(true);
    folder.setLocalPresets(true);
    folder.setDelaySec(90);
}

class HotFolderListFileTest : public HotFolderFixture
{ };

TEST_F(HotFolderListFileTest, LivesInTheApplicationDataFolderWhichIsMade)
{
    // Has to come before the call below, which makes the folder as a side effect.
    ASSERT_FALSE(QFileInfo::exists(QFileInfo(listPath()).path()));

    EXPECT_EQ(hotFoldersFilePath(), listPath());
    EXPECT_TRUE(QFileInfo(QFileInfo(listPath()).path()).isDir());
}

TEST_F(HotFolderListFileTest, FilesWithoutAListGiveNoFoldersQuietly)
{
    logText();
    EXPECT_TRUE(HotFolderListFile().read().empty()) << "missing";
    // Nothing at all, text that is no JSON, and valid JSON whose top level is an object or a
    // string. Only an array counts as a list, so even an object that looks like a folder gives
    // none.
    for (const QByteArray& content :
         {QByteArray(), QByteArray("no JSON at all"), QByteArray("{\"name\": \"A\"}"), QByteArray("\"A\"")}) {
        writeList(content);
        EXPECT_TRUE(HotFolderListFile().read().empty()) << content.toStdString();
    }
    // Reading a bad file says nothing in the log. The warning comes with a write, when the file is
    // about to be replaced.
    EXPECT_EQ(logText(), "");
}

TEST_F(HotFolderListFileTest, ElementsThatAreNoFolderAreSkipped)
{
    // Of the seven elements only the objects with something in them are folders. The empty object
    // is skipped like the number, the text, the null and the empty array, and the folders around
    // them keep their order.
    writeList(R"([1, "B", {}, {"name": "A"}, null, [], {"name": "C"}])");

    EXPECT_EQ(names(HotFolderListFile().read()), QStringList({"A", "C"}));
}

TEST_F(HotFolderListFileTest, FolderWithOnlyANameHasEveryDefault)
{
    writeList(R"([{"name": "A"}])");
    // Comparing with a fresh HotFolder shows that the reader takes its defaults from the class.
    // The checks of single values below fix what those defaults are, as a changed default would
    // alter both sides of this comparison.
    HotFolder expected;
    expected.setName("A");

    const HotFolderList folders = HotFolderListFile().read();

    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0]->toMap(), expected.toMap());
    EXPECT_TRUE(folders[0]->enabled());
    EXPECT_TRUE(folders[0]->skipExistingFiles());
    EXPECT_TRUE(folders[0]->overwriteTargetFiles());
    EXPECT_FALSE(folders[0]->deleteSourceFiles());
    EXPECT_FALSE(folders[0]->sourceMaskIsRegex());
    EXPECT_FALSE(folders[0]->localPresets());
    EXPECT_EQ(folders[0]->delaySec(), 0);
}

// The key serves twice, in the JSON written and in the map read back. The json member is pasted in
// as it is, so a text value brings its own quotes.
struct ReadingCase
{
    const char* name;
    const char* key;
    const char* json;
    QVariant value;
};

void PrintTo(const ReadingCase& c, std::ostream* out)
{
    *out << c.name;
}

class HotFolderReadingTest : public HotFolderFixture, public testing::WithParamInterface<ReadingCase>
{ };

// Each value is read beside a key the reader ignores, so that the object is
// never empty.
TEST_P(HotFolderReadingTest, ReadsTheValueLeniently)
{
    // For a delay of 2.5 this gives [{"other": 0, "delay-sec": 2.5}]. Both places are filled by
    // one arg call, so the text put in for the first is not searched for a second marker.
    writeList(QString(R"([{"other": 0, "%1": %2}])").arg(GetParam().key, GetParam().json).toUtf8());

    const HotFolderList folders = HotFolderListFile().read();

    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0]->toMap().value(GetParam().key), GetParam().value);
}

// A delay is rounded and kept between 0 and the largest int: 2.5 gives 3, -5 gives 0, 1e300 the
// maximum; text counts only if it is a number. A flag is false for null, 0, an empty text, "0",
// "false" in any case, arrays and objects, so "no" is true. For a text setting numbers and flags
// are spelt out, and null, arrays and objects give an empty text. A null is not a missing key:
// without the key, enabled would be true.
INSTANTIATE_TEST_SUITE_P(
    Values, HotFolderReadingTest,
    testing::Values(
        ReadingCase{"NullEnabledIsFalse", "enabled", "null", false},
        ReadingCase{"DelayBelowZero", "delay-sec", "-5", 0}, ReadingCase{"DelayHalfRoundsUp", "delay-sec", "2.5", 3},
        ReadingCase{"DelayBelowOneAfterRounding", "delay-sec", "0.4", 0},
        ReadingCase{"DelayText", "delay-sec", "\"30\"", 30}, ReadingCase{"DelayLetters", "delay-sec", "\"soon\"", 0},
        ReadingCase{"DelayFlag", "delay-sec", "true", 0},
        ReadingCase{"DelayHuge", "delay-sec", "1e300", std::numeric_limits<int>::max()},
        ReadingCase{"FlagZero", "skip-existing-files", "0", false},
        ReadingCase{"FlagNumber", "delete-source-files", "2", true},
        ReadingCase{"FlagEmptyText", "skip-existing-files", "\"\"", false},
        ReadingCase{"FlagTextZero", "skip-existing-files", "\"0\"", false},
        ReadingCase{"FlagTextFalse", "overwrite-target-files", "\"FaLsE\"", false},
        ReadingCase{"FlagOtherText", "local-presets", "\"no\"", true},
        ReadingCase{"FlagArray", "enabled", "[true]", false}, ReadingCase{"FlagObject", "enabled", "{}", false},
        ReadingCase{"TextNumber", "name", "12", "12"}, ReadingCase{"TextFraction", "name", "2.5", "2.5"},
        ReadingCase{"TextFlag", "source-mask", "true", "true"}, ReadingCase{"TextNull", "preset", "null", ""},
        ReadingCase{"TextArray", "target-folder", "[\"x\"]", ""},
        ReadingCase{"TextObject", "target-template", "{\"a\": 1}", ""}),
    [](const testing::TestParamInfo<ReadingCase>& info) { return info.param.name; });

TEST_F(HotFolderListFileTest, WrittenListReadsBackWithEverySetting)
{
    HotFolderList folders = {inbox(), inbox()};
    changeEverySetting(*folders[0], "first");
    changeEverySetting(*folders[1], "second");
    // Lets the two folders differ in a flag as well, so both values of enabled make the trip.
    folders[1]->setEnabled(true);

    HotFolderListFile().write(folders);
    const HotFolderList read = HotFolderListFile().read();

    ASSERT_EQ(read.size(), 2u);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(read[i]->toMap(), folders[i]->toMap()) << i;
}

TEST_F(HotFolderListFileTest, WritesTheIndentedFormWithSortedKeys)
{
    auto folder = std::make_shared<HotFolder>();
    folder->setName("A");

    HotFolderListFile().write({folder});

    // Compared to the last character, so a change of indentation, key order or final line break
    // fails here, as does a new setting that is not added to the text.
    EXPECT_EQ(fileText(listPath()), "[\n"
                                    "    {\n"
                                    "        \"delay-sec\": 0,\n"
                                    "        \"delete-source-files\": false,\n"
                                    "        \"enabled\": true,\n"
                                    "        \"local-presets\": false,\n"
                                    "        \"name\": \"A\",\n"
                                    "        \"overwrite-target-files\": true,\n"
                                    "        \"preset\": \"\",\n"
                                    "        \"skip-existing-files\": true,\n"
                                    "        \"source-folder\": \"\",\n"
                                    "        \"source-mask\": \"\",\n"
                                    "        \"source-mask-is-regex\": false,\n"
                                    "        \"target-folder\": \"\",\n"
                                    "        \"target-template\": \"\"\n"
                                    "    }\n"
                                    "]\n");
    // An empty list must still be written as an array. An empty or broken file would also give no
    // folders, which is why isArray() is asked before isEmpty().
    HotFolderListFile().write({});
    EXPECT_TRUE(QJsonDocument::fromJson(fileText(listPath()).toUtf8()).isArray());
    EXPECT_TRUE(QJsonDocument::fromJson(fileText(listPath()).toUtf8()).array().isEmpty());
}

// Saving the empty list read from a damaged file would destroy the folders
// the user may still mend by hand.
TEST_F(HotFolderListFileTest, FileWithoutAListIsKeptBeforeTheFirstWrite)
{
    logText();
    // A list cut off after its first folder: no valid JSON, yet with a name in it worth saving.
    const QByteArray damaged = "[{\"name\": \"A\"},";
    writeList(damaged);
    // One object for the read and both writes, as it is the read that tells a later write there is
    // something to keep.
    HotFolderListFile file;
    const HotFolderList folders = file.read();
    ASSERT_TRUE(folders.empty());

    file.write({inbox()});
    // Put there after the first write. The second write replaces it without keeping it, so the
    // .damaged file still holds the first content and not this one.
    writeList("not mine");
    file.write({});

    EXPECT_EQ(fileText(listPath() + ".damaged"), damaged);
    EXPECT_EQ(fileText(listPath()), "[\n]\n");
    EXPECT_TRUE(logText().contains("WARNING:     The hot-folder list file " + listPath() +
                                   " held no list; it is kept as " + listPath() + ".damaged\n"))
        << logText().toStdString();
}

TEST_F(HotFolderListFileTest, EmptyFileIsNotKept)
{
    // Blanks and a line break only: there is nothing to mend in such a file, so the write replaces
    // it without a copy.
    writeList("  \n");
    HotFolderListFile file;
    file.read();

    file.write({});

    EXPECT_FALSE(QFileInfo::exists(listPath() + ".damaged"));
    EXPECT_EQ(fileText(listPath()), "[\n]\n");
}

TEST_F(HotFolderListFileTest, AFailedWriteGivesTheReasonAndLeavesTheFileAsItWas)
{
    HotFolderListFile file;
    // An empty text means success. This write also makes the folder and the earlier list that the
    // failed write must leave alone.
    EXPECT_EQ(file.write({inbox()}), "");
    const QByteArray earlier = fileText(listPath()).toUtf8();
    // Comes after the first write, which needs the folder writable. Where the mount is not
    // possible, the object gives the reason for skipping.
    const folvane::test::ReadOnlyFolder readOnly(QFileInfo(listPath()).path());
    if (!readOnly.isMounted())
        GTEST_SKIP() << readOnly.unavailable;

    // The reason names the step, the file and the system's own message.
    EXPECT_EQ(file.write({inbox(), inbox()}), "Can't open the file: " + listPath() + ": Read-only file system");
    EXPECT_EQ(fileText(listPath()).toUtf8(), earlier);
}

TEST_F(HotFolderListFileTest, AnUnreadFileThatCannotBeKeptIsNotWrittenOver)
{
    const QByteArray damaged = "[{\"name\": \"A\"},";
    writeList(damaged);
    HotFolderListFile file;
    // Read before the folder becomes read-only, so that the object knows of the damaged content
    // when the write comes.
    ASSERT_TRUE(file.read().empty());
    const folvane::test::ReadOnlyFolder readOnly(QFileInfo(listPath()).path());
    if (!readOnly.isMounted())
        GTEST_SKIP() << readOnly.unavailable;

    // The copy comes before the write, and its failure stops the write. The message therefore
    // speaks of the copy and not of the list file.
    EXPECT_EQ(file.write({inbox()}), "its unreadable file " + listPath() + " could not be kept as " + listPath() +
                                         ".damaged: Cannot open destination file: Read-only file system");
    EXPECT_EQ(fileText(listPath()).toUtf8(), damaged);
}

TEST_F(HotFolderListFileTest, AWriteOntoAFullDiskGivesTheReasonAndKeepsTheEarlierList)
{
    // Mounted before anything is written, so that the earlier list lies on the small disk too.
    folvane::test::SmallDisk disk(QFileInfo(listPath()).path());
    if (!disk.isMounted())
        GTEST_SKIP() << disk.unavailable;
    HotFolderListFile file;
    file.write({inbox()});
    const QByteArray earlier = fileText(listPath()).toUtf8();
    // Only after the first write, which needs the room. The next one then fails while writing its
    // data and not while opening the file.
    disk.fill();

    EXPECT_EQ(file.write({inbox(), inbox()}), "Can't write the data: " + listPath() + ": No space left on device");
    // The old list survives a write that broke off, so it may not be emptied or overwritten before
    // the new data is complete.
    EXPECT_EQ(fileText(listPath()).toUtf8(), earlier);
}

} // namespace

// Named sheet sizes: the built-in list, the user's file and the size lookup.
#include "tests/application/Presets/LogLines.h"
#include "tests/application/Presets/PresetFiles.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/ReadOnlyFolder.h"

#include "application/Presets/SheetSizePresets.h"
#include "basics/StandardFolders.h"
#include "basics/WholeFile.h"
#include "toolbox/error/event.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <vector>

namespace {

namespace units = toolbox::paper::units;
using toolbox::paper::multi_t;

// Sets the figure in one unit only. A lookup in another unit therefore has to convert, which the
// cases built with this helper rely on.
multi_t length(units::length unit, double figure)
{
    multi_t value;
    value.set(unit, figure);
    return value;
}

// The loader reads and creates the user's file at this path, and the tests write, remove and
// compare it there. They share it, so what one test leaves would be seen by a later one in the
// same folder.
QString userFilePath()
{
    return appDataLocation() + QStringLiteral("/sheet-types.xml");
}

// The mode is put straight after the element name, so it must bring its own leading space, as in "
// mode='above'"; an empty mode gives a file without the attribute. Both texts go in with one call
// of arg, so a percent sign with a digit inside the presets is not filled in again.
QString userFile(const QString& mode, const QString& presets)
{
    return QStringLiteral("<sheet-size%1>%2</sheet-size>").arg(mode, presets);
}

// Starts from an empty list, so the result holds just what the text adds. An error thrown by the
// parser passes through to the test.
SheetSizePresetList parsed(const QString& xml)
{
    SheetSizePresetList list;
    parseSheetSizePresets(list, xml);
    return list;
}

class SheetSizePresets : public ::testing::Test
{
protected:
    // A test that writes the user's file needs its folder first. mkpath also succeeds when the
    // folder is already there.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(appDataLocation())); }

    // Built with the fixture, before the test body runs, so it has the lines logged by the test's
    // first load.
    presets_test::LogLines log;
};

// The order counts as much as the names: the tests use positions in this list as preset indexes,
// for example 6 for A4 and 43 for Executive. ANSI A stands before Letter and ANSI B before
// Tabloid, which decides the name found for a size that several presets share.
const QStringList builtInNames = {
    "4A0",
    "2A0",
    "A0",
    "A1",
    "A2",
    "A3",
    "A4",
    "A5",
    "A6",
    "B0",
    "B1",
    "B2",
    "B3",
    "B4",
    "B5",
    "C0",
    "C1",
    "C2",
    "C3",
    "C4",
    "C5",
    "C6",
    "RA0",
    "RA1",
    "RA2",
    "RA3",
    "RA4",
    "SRA0",
    "SRA1",
    "SRA2",
    "SRA3",
    "SRA4",
    "ANSI A",
    "ANSI B",
    "ANSI C",
    "ANSI D",
    "ANSI E",
    "Letter",
    "Ledger",
    "Tabloid",
    "Tabloid Extra",
    "Legal",
    "Junior Legal",
    "Executive",
};

// Counts on being the first to use the shared list and on finding no user file, because both
// expected log lines come from making that file during this first use.
TEST_F(SheetSizePresets, BuiltInListAloneOutOfTheBox)
{
    const SheetSizePresetList& presets = sheetSizePresets();
    EXPECT_EQ(sheetSizePresetNames(presets), builtInNames);

    const SheetSizePreset& a4 = presets[6];
    // The preset keeps figures in three units side by side, and pt is the one it is expressed in.
    // Each figure is rounded for its own unit: 210 mm is about 595.28 pt but is held as 595.
    EXPECT_EQ(a4.width.unit, units::pt);
    EXPECT_EQ(a4.width.toString(), "595_pt;210_mm;8.268_in");
    EXPECT_EQ(a4.height.toString(), "842_pt;297_mm;11.693_in");
    EXPECT_EQ(presets[43].width.toString(), "504_pt;184_mm;7_in");

    // The user file was made from its starting content, which adds nothing.
    QFile made(userFilePath());
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    EXPECT_EQ(made.readAll(), aux::readWholeFile(QStringLiteral(":/sheet-types.xml")));
    EXPECT_EQ(log.entries(), QStringList({"INFORMATION: Making user-editable sheets presets file at: " + userFilePath(),
                                          "INFORMATION:   - done"}));
}

// The first call builds the list, so calls that race must wait for one result. The readers hand
// back addresses, because equal contents alone would not show that they share one list.
TEST_F(SheetSizePresets, FirstUseFromManyThreadsSeesOneFullList)
{
    std::vector<std::future<const SheetSizePresetList*>> readers;
    // The launch policy is needed for real threads; the default one may put the call off until
    // get, which would run the readers one after another.
    for (int i = 0; i < 8; ++i)
        readers.push_back(std::async(std::launch::async, [] { return &sheetSizePresets(); }));
    for (auto& reader : readers) {
        const SheetSizePresetList* list = reader.get();
        EXPECT_EQ(list, &sheetSizePresets());
        // 44 is the length of the built-in list. A reader that saw it half filled, or filled
        // twice, would get another count.
        EXPECT_EQ(list->size(), 44u);
    }
}

TEST_F(SheetSizePresets, SizesAreFoundWithinTwoPointsAsGivenThenTurned)
{
    // The whole list is tried as given before it is tried turned: 17 x 11 in gives Tabloid,
    // although ANSI B stands earlier and would fit when turned. An unset width matches nothing.
    const SheetSizePresetList& presets = sheetSizePresets();
    const struct
    {
        multi_t width;
        multi_t height;
        const char* found;
    } cases[] = {
        {length(units::mm, 210), length(units::mm, 297), "A4"},
        {length(units::mm, 297), length(units::mm, 210), "A4"},
        {length(units::in, 8.5), length(units::in, 11), "ANSI A"},
        {length(units::in, 11), length(units::in, 8.5), "ANSI A"},
        {length(units::in, 17), length(units::in, 11), "Tabloid"},
        {length(units::in, 11), length(units::in, 17), "ANSI B"},
        {length(units::pt, 596.5), length(units::pt, 842.5), "A4"},
        {length(units::pt, 593.5), length(units::pt, 841.5), "A4"},
        {length(units::pt, 596.5), length(units::pt, 843), nullptr},
        {length(units::mm, 200), length(units::mm, 300), nullptr},
        {multi_t(), length(units::mm, 297), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width.toString().toStdString() + " x " + c.height.toString().toStdString());
        const int index = findSheetSizePreset(presets, c.width, c.height);
        // The expected index is looked up by name, so a case stays right when presets are added to
        // the list and to the names above.
        if (c.found)
            EXPECT_EQ(index, builtInNames.indexOf(c.found));
        else
            EXPECT_EQ(index, -1);
    }
    EXPECT_EQ(findSheetSizePreset({}, length(units::mm, 210), length(units::mm, 297)), -1);
}

// The mode is compared without regard to case, as 'Above' and 'REPLACE' show. A missing mode and
// an unknown one such as 'sideways' both act as 'below'.
TEST_F(SheetSizePresets, ModeOfAFilePlacesItsPresets)
{
    const QString user = QStringLiteral("<preset name='U' size='pt: 100 x 200'/>");
    const struct
    {
        const char* mode;
        QStringList names;
    } cases[] = {
        {" mode='Above'", {"U", "X", "Y"}},    {" mode='below'", {"X", "Y", "U"}}, {"", {"X", "Y", "U"}},
        {" mode='sideways'", {"X", "Y", "U"}}, {" mode='REPLACE'", {"U"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Parsing changes the list in place, so each case starts from a new one holding X and Y.
        SheetSizePresetList list =
            parsed(userFile(" mode='replace'", "<a name='X' size='pt: 1 x 2'/><b name='Y' size='pt: 3 x 4'/>"));
        parseSheetSizePresets(list, userFile(QString::fromLatin1(c.mode), user));
        EXPECT_EQ(sheetSizePresetNames(list), c.names);
    }
}

// A size is a row of parts divided by "|", each a unit, a colon and two figures divided by a small
// "x". A preset with no good part is left out: 'No x' has a capital X in one part and a single
// figure in the other.
TEST_F(SheetSizePresets, SizePartsAreReadUnitByUnit)
{
    const SheetSizePresetList list = parsed(userFile(QString(), QStringLiteral(R"(
        <!-- <preset name='Commented' size='pt: 1 x 1'/> -->
        <preset name='Centimetres' size='cm: 21 x 29.7'/>
        <preset name='No colon' size='mm 210 x 297'/>
        <preset name='No x' size='mm: 210 X 297| in: 8'/>
        <preset name='Name only'/>
        <preset name='Mixed' size=' points :5x 6 x 7 |mm 1 x 2| |in: 1 x oops : 9'/>
        <other name='Any element' size='millimeters: 10 x 20'/>
    )")));
    ASSERT_EQ(sheetSizePresetNames(list), QStringList({"Centimetres", "Mixed", "Any element"}));

    const SheetSizePreset& centimetres = list[0];
    EXPECT_EQ(centimetres.width.unit, units::cm);
    // Only the unit given is stored, so the figure in points is not a number. The lookup below
    // still finds the preset by converting: 21 x 29.7 cm is about 595.28 x 841.89 pt, some 0.4 pt
    // away from 595 x 842 in total.
    EXPECT_TRUE(std::isnan(static_cast<double>(centimetres.width.values[units::pt])));
    EXPECT_EQ(findSheetSizePreset(list, length(units::pt, 595), length(units::pt, 842)), 0);

    // The last good part gives the unit; pieces after the second are ignored and
    // a figure that is no number is 0.
    const SheetSizePreset& mixed = list[1];
    EXPECT_EQ(mixed.width.unit, units::in);
    // The parts "mm 1 x 2", which has no colon, and the blank one are skipped without harm to
    // their neighbours, so the width has 5 pt from the first part and 1 in from the last, and
    // nothing in mm.
    EXPECT_EQ(mixed.width.toString(), "5_pt;1_in");
    EXPECT_EQ(mixed.height.toString(), "6_pt;0_in");
}

// The list must change only after the whole text has been read. In the first case preset A is good
// and the mode is 'replace', yet neither is A added nor the list emptied when B fails. Unit names,
// unlike modes, depend on case, so "MM" is refused.
TEST_F(SheetSizePresets, FileThatFailsAddsNothing)
{
    SheetSizePresetList list = parsed(userFile(" mode='replace'", "<p name='Kept' size='pt: 1 x 2'/>"));
    const struct
    {
        QString xml;
        const char* error;
    } cases[] = {
        {userFile(" mode='replace'", "<p name='A' size='mm: 1 x 2'/><p name='B' size='MM: 210 x 297'/>"),
         "Incorrect size units specified (MM)"},
        {QStringLiteral("<sheet-size><p name='A'"), "Can't parse xml file with sheet presets"},
    };
    for (const auto& c : cases) {
        try {
            parseSheetSizePresets(list, c.xml);
            ADD_FAILURE() << "parsed " << c.xml.toStdString();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        EXPECT_EQ(sheetSizePresetNames(list), QStringList{"Kept"});
    }
}

// Each call of loadSheetSizePresets reads the file anew, so the second load sees the rewritten
// one. The 45 names are the 44 built-in ones and "Mine", which 'above' puts at index 0.
TEST_F(SheetSizePresets, UserFileIsMergedAndAFailingOneIsLogged)
{
    presets_test::writeFile(userFilePath(),
                            userFile(" mode='above'", "<p name='Mine' size='mm: 100 x 100'/>").toUtf8());
    QStringList names = sheetSizePresetNames(loadSheetSizePresets());
    EXPECT_EQ(names.size(), 45);
    EXPECT_EQ(names.value(0), "Mine");
    EXPECT_EQ(names.value(1), "4A0");

    presets_test::writeFile(userFilePath(),
                            userFile(" mode='replace'", "<p name='Mine' size='MM: 100 x 100'/>").toUtf8());
    EXPECT_EQ(sheetSizePresetNames(loadSheetSizePresets()), builtInNames);
    // The comparison is with the whole log, so it also shows that the first, good load wrote
    // nothing.
    EXPECT_EQ(
        log.entries(),
        QStringList{"ERROR: Failed to load user-editable sheets presets file: Incorrect size units specified (MM)"});
}

// Starts without a user file: the first load makes it, the second makes it again after the
// removal, which gives the two log lines counted at the end.
TEST_F(SheetSizePresets, DeletedUserFileIsMadeAgain)
{
    loadSheetSizePresets();
    ASSERT_TRUE(QFile::remove(userFilePath()));
    EXPECT_EQ(sheetSizePresetNames(loadSheetSizePresets()), builtInNames);
    EXPECT_EQ(aux::readWholeFile(userFilePath()), aux::readWholeFile(QStringLiteral(":/sheet-types.xml")));
    EXPECT_EQ(log.entries().filter("Making user-editable").size(), 2);
}

TEST_F(SheetSizePresets, AUserFileThatCannotBeMadeIsShownWithTheReasonAndTheBuiltInsStay)
{
    // Has to come before the folder is made read-only, since removal would fail after that. The
    // result is not checked because the file may not exist.
    QFile::remove(userFilePath());
    const folvane::test::ReadOnlyFolder readOnly(appDataLocation());
    if (!readOnly.isMounted())
        GTEST_SKIP() << readOnly.unavailable;
    // Has to exist before the load, so that the event is gathered here and can be examined.
    toolbox::error::event_context reported;

    EXPECT_EQ(sheetSizePresetNames(loadSheetSizePresets()), builtInNames);

    ASSERT_EQ(reported.events().size(), 1u);
    EXPECT_EQ(reported.events()[0].eventType(), toolbox::error::event::show);
    EXPECT_EQ(reported.events()[0].message(),
              "Failed to make user-editable sheets presets file: Can't open the file: " + userFilePath().toStdString() +
                  ": Read-only file system");
    EXPECT_FALSE(QFile::exists(userFilePath()));
}

} // namespace

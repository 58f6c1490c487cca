// The steps from format 300 to 310: the document map with qualified class
// names, and booklet copies turned into the step-and-repeat grid.
#include "tests/app/model/marks/MarksFixture.h"
#include "tests/app/model/upgrades/UpgradeTestSupport.h"
#include "tests/support/QStringPrinting.h"

#include "app/model/GapValues.h"
#include "app/model/upgrades/Version300to302.h"
#include "app/model/upgrades/Version302to310.h"

namespace {

using marks_test::valueLines;
using namespace upgrades_test;

// One object for each upgrade step, so that a test runs a single step; the tests of the second one
// start from a hand-built document, not from the first one's output.
class UpgradesTo310 : public StepTest
{
protected:
    const app::model::Version300to302 from300{nullptr};
    const app::model::Version302to310 from302{nullptr};
};

// The whole flat map moves under root, version entry included. The outermost class name becomes
// DocumentModel whatever it was, while deeper ones only get the prefix, inside lists as well as
// inside maps.
TEST_F(UpgradesTo310, FlatMapBecomesTheRootWithQualifiedClassNames)
{
    // The untyped map, the text and the 7 in items carry no class name and must come through
    // unchanged and in order; a numeric model_type is prefixed as text.
    const QVariantMap in{
        {"version", "300"},
        {"model_type", "SomethingElse"},
        {"columns", 2},
        {"marksList",
         QVariantMap{{"model_type", "MarksList"},
                     {"items", QVariantList{QVariantMap{{"model_type", "CropMarksParameters"}, {"label", "Crop"}},
                                            QVariantMap{{"label", "untyped"}}, "not a map", 7}}}},
        {"colorBar1", QVariantMap{{"enabled", true}, {"nested", QVariantMap{{"model_type", 5}}}}},
        {"shuffleRules", QVariantList()}};
    const QVariantMap root{
        {"version", "300"},
        {"model_type", "app::model::DocumentModel"},
        {"columns", 2},
        {"marksList", QVariantMap{{"model_type", "app::model::MarksList"},
                                  {"items", QVariantList{QVariantMap{{"model_type", "app::model::CropMarksParameters"},
                                                                     {"label", "Crop"}},
                                                         QVariantMap{{"label", "untyped"}}, "not a map", 7}}}},
        {"colorBar1", QVariantMap{{"enabled", true}, {"nested", QVariantMap{{"model_type", "app::model::5"}}}}},
        {"shuffleRules", QVariantList()}};

    // Whatever the output held before is replaced.
    QVariantMap out{{"stale", 1}};
    from300.updateMap(in, out, QStringLiteral("Root"));
    EXPECT_EQ(valueLines(out), valueLines(QVariantMap{{"type", "app::model::FVDocument"}, {"root", root}}));
}

// A format-302 document whose root holds layout, booklet and gap settings.
QVariantMap bookletDocument(const QVariantMap& settings)
{
    QVariantMap root = settings;
    root.insert("model_type", "app::model::DocumentModel");
    return {{"type", "app::model::FVDocument"}, {"root", root}};
}

struct GridCase
{
    const char* name;
    QVariantMap settings;
    QVariantMap grid; // written on top; empty: the document is left as it is
};

// A gap list stored as a typed value instead of plain text. The pt passed here does not override
// the unit in the text: "mm;7" is expected to give 7 mm.
QVariant gaps(const char* text)
{
    return QVariant::fromValue(app::model::GapValues(QString::fromLatin1(text), toolbox::paper::units::pt));
}

// The gap taken is the one after the last page of a block, and a list shorter than the block
// repeats. Type 2 is 4 pages across and 2 down, so the fourth gap of 5 10 15 wraps round to 5 mm.
// With up2, 2 across and 1 down, 3 6 gives 6 pt and 1 2 gives 1 cm.
TEST_F(UpgradesTo310, BookletCopiesBecomeTheGridWithTheGapsAfterOneBlock)
{
    // A grid is expected only for layout 3 with more than one copy in some direction. A missing
    // copy count is written as 0, and stored names count as their numbers: Booklet_SaddleStitch as
    // 3, up2 as type 0.
    const GridCase cases[] = {
        {"eight-up three across",
         {{"layoutType", 3},
          {"bookletCopiesHorizontal", 3},
          {"bookletCopiesVertical", 1},
          {"bookletType", 2},
          {"gapsHorizontal", gaps("mm;5 10 15")},
          {"gapsVertical", gaps("mm;7")}},
         {{"gridStepAndRepeatColumns", 3},
          {"gridStepAndRepeatRows", 1},
          {"gridStepAndRepeatGapH", length("5_mm")},
          {"gridStepAndRepeatGapV", length("7_mm")}}},
        {"two-up two across, stored as names and texts",
         {{"layoutType", "Booklet_SaddleStitch"},
          {"bookletCopiesHorizontal", "2"},
          {"bookletCopiesVertical", 1},
          {"bookletType", "up2"},
          {"gapsHorizontal", "pt;3 6"},
          {"gapsVertical", gaps("cm;1 2")}},
         {{"gridStepAndRepeatColumns", 2},
          {"gridStepAndRepeatRows", 1},
          {"gridStepAndRepeatGapH", length("6_pt")},
          {"gridStepAndRepeatGapV", length("1_cm")}}},
        {"copies down only",
         {{"layoutType", 3},
          {"bookletCopiesVertical", 2},
          {"bookletType", 1},
          {"gapsHorizontal", gaps("pt;1 2 3")},
          {"gapsVertical", gaps("in;0.5 0.25")}},
         {{"gridStepAndRepeatColumns", 0},
          {"gridStepAndRepeatRows", 2},
          {"gridStepAndRepeatGapH", length("2_pt")},
          {"gridStepAndRepeatGapV", length("0.25_in")}}},
        // Without figures there is no gap to take: the model's default applies.
        {"gap lists without figures",
         {{"layoutType", 3},
          {"bookletCopiesHorizontal", 2},
          {"bookletCopiesVertical", 2},
          {"bookletType", 2},
          {"gapsHorizontal", gaps("mm;")},
          {"gapsVertical", "furlong;3"}},
         {{"gridStepAndRepeatColumns", 2}, {"gridStepAndRepeatRows", 2}}},
        {"a single copy", {{"layoutType", 3}, {"bookletCopiesHorizontal", 1}, {"bookletCopiesVertical", 1}}, {}},
        {"another layout", {{"layoutType", 1}, {"bookletCopiesHorizontal", 3}, {"bookletCopiesVertical", 2}}, {}},
        {"no settings", {}, {}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The old booklet settings stay in the document beside the grid, so the expected root
        // starts as a copy of them.
        QVariantMap expected = c.settings;
        for (auto entry = c.grid.begin(); entry != c.grid.end(); ++entry)
            expected.insert(entry.key(), entry.value());
        EXPECT_EQ(valueLines(upgraded(from302, bookletDocument(c.settings))), valueLines(bookletDocument(expected)));
    }
}

// The gap lists hold 1 to 9 pt, so the gaps written are the pages across and
// down one booklet block, modulo 9.
TEST_F(UpgradesTo310, PagesAcrossAndDownFollowTheBookletType)
{
    // From type 0 on, each type doubles the block, in turn down and across: 2 × 1, 2 × 2, 4 × 2, 4
    // × 4. Type -1 is expected to give the same block as type 0.
    const struct
    {
        int type;
        // A remainder, not a page count: 32 pages give 5. Powers of two are never multiples of 9,
        // so it is never 0 and equals the gap in pt. For the largest type both sides are 2 to the
        // power 2^30, which leaves 7.
        int across;
        int down;
    } cases[] = {
        {0, 2, 1},
        {1, 2, 2},
        {2, 4, 2},
        {3, 4, 4},
        {4, 8, 4},
        {-1, 2, 1},
        // Types no booklet has: 32 × 16 and 32 × 32 pages, and, worked out
        // with exact integers, 7 and 7 modulo 9 for the largest one.
        {8, 5, 7},
        {9, 5, 5},
        {2147483647, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Two copies across are enough to have the grid written; a single copy would leave the
        // document as it is, with no gaps to read.
        const QVariantMap settings{{"layoutType", 3},
                                   {"bookletCopiesHorizontal", 2},
                                   {"bookletType", c.type},
                                   {"gapsHorizontal", gaps("pt;1 2 3 4 5 6 7 8 9")},
                                   {"gapsVertical", gaps("pt;1 2 3 4 5 6 7 8 9")}};
        const QVariantMap root = upgraded(from302, bookletDocument(settings)).value("root").toMap();
        EXPECT_EQ(marks_test::describe(root.value("gridStepAndRepeatGapH")), QStringLiteral("%1_pt").arg(c.across));
        EXPECT_EQ(marks_test::describe(root.value("gridStepAndRepeatGapV")), QStringLiteral("%1_pt").arg(c.down));
    }
}

} // namespace

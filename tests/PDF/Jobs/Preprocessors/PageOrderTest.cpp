/*
 * Runs the preprocessors that repeat, turn, interleave or select pages, and checks the resulting
 * sequence. Small factory methods configure an item, applied passes it with a copy of the entries
 * through applyPreprocessor, and the list is compared as a line of page runs. Refused settings go
 * through failureOf, which yields the message as text. Page numbers in rules, messages and
 * expected lines count from one, while entries are built with indices from zero.
 */
#include "tests/PDF/Jobs/Preprocessors/PreprocessorFixture.h"

#include "PDF/Jobs/Preprocessors/ApplyPreprocessor.h"
#include "tests/support/QStringPrinting.h"

namespace {

using namespace app::model;
using namespace folvane::test;
using pdf::preprocessor::applyPreprocessor;

class PageOrder : public PreprocessorTest
{
protected:
    // In the returned text, "2x20" stands for page 2 twenty times in a row and "1@90" for page 1
    // turned by 90 degrees.
    std::string applied(std::vector<PageEntry> entries, const PreprocessorParametersPtr& item)
    {
        applyPreprocessor(entries, item);
        return pageRuns(entries);
    }

    std::shared_ptr<DuplicatorParameters> duplicator(const char* rules, DuplicatorParameters::eMode mode,
                                                     int groupSize = 1)
    {
        auto item = make<DuplicatorParameters>();
        item->setRules(QString::fromLatin1(rules));
        item->setMode(mode);
        item->setGroupSize(groupSize);
        return item;
    }

    std::shared_ptr<Nplus1Parameters> nplus1(int page, bool back)
    {
        auto item = make<Nplus1Parameters>();
        item->setPage(page);
        item->setBack(back);
        return item;
    }

    std::shared_ptr<SplitterParameters> splitter(const char* rules, bool invert)
    {
        auto item = make<SplitterParameters>();
        item->setRules(QString::fromLatin1(rules));
        item->setInvert(invert);
        return item;
    }
};

TEST_F(PageOrder, DuplicatorModes)
{
    // Five pages meet three numbers. Loop starts the rules again at page 4, Once drops pages 4 and
    // 5, and OnceCopyRest passes them through a single time. Extra spaces between numbers do not
    // matter.
    EXPECT_EQ(applied(pages(5), duplicator("10 20 30", DuplicatorParameters::Loop)), "1x10 2x20 3x30 4x10 5x20");
    EXPECT_EQ(applied(pages(5), duplicator("10 20 30", DuplicatorParameters::Once)), "1x10 2x20 3x30");
    EXPECT_EQ(applied(pages(5), duplicator(" 10  20 30 ", DuplicatorParameters::OnceCopyRest)), "1x10 2x20 3x30 4 5");
}

TEST_F(PageOrder, DuplicatorRepeatsWholeGroups)
{
    // A group is repeated as a block, so pages 1 to 3 come out twice in sequence, and the
    // incomplete last group, page 4 alone, is repeated as well. In the next line the groups (1 2),
    // (3 4) and (5) get 1, 0 and 1 copies. A negative group size acts as 1.
    EXPECT_EQ(applied(pages(4), duplicator("2", DuplicatorParameters::Loop, 3)), "1 2 3 1 2 3 4x2");
    EXPECT_EQ(applied(pages(5), duplicator("1 0", DuplicatorParameters::Loop, 2)), "1 2 5");
    EXPECT_EQ(applied(pages(5), duplicator("2", DuplicatorParameters::OnceCopyRest, 2)), "1 2 1 2 3 4 5");
    EXPECT_EQ(applied(pages(3), duplicator("2", DuplicatorParameters::Loop, -4)), "1x2 2x2 3x2");
}

TEST_F(PageOrder, DuplicatorZeroEmptiesTheListWithoutAnIssue)
{
    EXPECT_EQ(applied(pages(3), duplicator("0", DuplicatorParameters::Loop)), "");
}

TEST_F(PageOrder, DuplicatorRefusals)
{
    // Rules are parsed before the mode is checked, so "1 x" with the invalid mode 3 still reports
    // the number. The limit holds for a single number as well as for the total: 1000000 is
    // accepted as a number, but on two pages it would make 2000000 entries, and 500000 plus 500001
    // is one too many.
    const struct
    {
        const char* rules;
        int mode;
        const char* message;
    } examples[] = {
        {"1 x", 0, "L: failed to parse 'x' as a number."},
        {"5 -1", 0, "L: number '-1' in rules is negative, this is not supported."},
        {"1000001", 0, "L: number '1000001' in rules is too big, the rules line is considered invalid."},
        {"  ", 0, "L: empty rules line."},
        {"1 x", 3, "L: failed to parse 'x' as a number."},
        {"1", 3, "fatal: invalid loop mode"},
        {"1", -1, "fatal: invalid loop mode"},
        {"1000000", 0, "L: the rules make more than 1000000 pages, this is not supported."},
        {"500000 500001", 2, "L: the rules make more than 1000000 pages, this is not supported."},
    };
    for (const auto& example : examples)
        EXPECT_EQ(failureOf(pages(2), duplicator(example.rules, DuplicatorParameters::eMode(example.mode))),
                  example.message)
            << example.rules;
}

TEST_F(PageOrder, DuplicatorReachesTheCeilingExactly)
{
    EXPECT_EQ(applied(pages(1), duplicator("1000000", DuplicatorParameters::Loop)), "1x1000000");
}

TEST_F(PageOrder, RotatorTurnsThePagesItsTargetNames)
{
    const Rect portrait{0, 0, 100, 200};
    const Rect landscape{0, 0, 200, 100};
    // The target is matched against the displayed orientation. Page 2 has a landscape box turned
    // by 90 and so counts as portrait; page 4 is the reverse and counts as landscape.
    const std::vector<PageEntry> entries{pageEntry(0, portrait), pageEntry(1, landscape, 90), pageEntry(2, landscape),
                                         pageEntry(3, portrait, -90)};
    const struct
    {
        RotatorParameters::eRotatorTarget target;
        int quarterTurns;
        const char* pages;
    } examples[] = {
        {RotatorParameters::Portrait, 1, "1@90 2@180 3 4@-90"},
        {RotatorParameters::Landscape, 1, "1 2@90 3@90 4"},
        {RotatorParameters::All, 2, "1@180 2@270 3@180 4@90"},
        {RotatorParameters::All, 0, "1 2@90 3 4@-90"},
        {RotatorParameters::All, -1, "1@-90 2 3@-90 4@-180"},
        {RotatorParameters::eRotatorTarget(5), 1, "1 2@90 3 4@-90"},
    };
    for (const auto& example : examples) {
        auto item = make<RotatorParameters>();
        item->setTarget(example.target);
        item->setAngle(example.quarterTurns);
        EXPECT_EQ(applied(entries, item), example.pages) << example.target << " " << example.quarterTurns;
    }
}

TEST_F(PageOrder, RotatorWrapsLargeTurns)
{
    auto item = make<RotatorParameters>();
    // 2147483647 quarter turns leave a remainder of 3 after division by 4, so 270 is added to 270,
    // giving 540, which is 180. Multiplying the raw number by 90 would overflow an int.
    item->setAngle(std::numeric_limits<int>::max());
    EXPECT_EQ(applied({pageEntry(0, {0, 0, 1, 1}, 270)}, item), "1@180");
}

TEST_F(PageOrder, Nplus1InterleavesTheChosenPage)
{
    // A negative number counts from the end, so -1 is page 4. The chosen page leaves its own place
    // and is inserted after each remaining page, or before each when "back" is false.
    EXPECT_EQ(applied(pages(4), nplus1(-1, true)), "1 4 2 4 3 4");
    EXPECT_EQ(applied(pages(4), nplus1(-1, false)), "4 1 4 2 4 3");
    EXPECT_EQ(applied(pages(3), nplus1(1, true)), "2 1 3 1");
}

TEST_F(PageOrder, Nplus1Refusals)
{
    EXPECT_EQ(failureOf(pages(1), nplus1(1, true)), "L: need at least two source pages in the document.");
    EXPECT_EQ(failureOf(pages(4), nplus1(5, true)), "L: page number '5' is out of range [1; 4].");
    EXPECT_EQ(failureOf(pages(4), nplus1(-5, true)), "L: page number '-5' is out of range [1; 4].");
    // Zero is refused before the pages are counted; otherwise the empty list would report that two
    // source pages are needed.
    EXPECT_EQ(failureOf(pages(0), nplus1(0, true)), "L: page number cannot be 0.");
    EXPECT_EQ(failureOf(pages(4), nplus1(0, true)), "L: page number cannot be 0.");
}

TEST_F(PageOrder, SplitterKeepsOrDropsTheListedPages)
{
    EXPECT_EQ(applied(pages(5), splitter("1 -1", false)), "1 5");
    EXPECT_EQ(applied(pages(5), splitter("1 -1", true)), "2 3 4");
    // When keeping, the rules set the order and duplicates count: page 2 comes twice, and -1..4
    // runs backwards from 5 to 4. When dropping, as in the next line, a duplicate has no further
    // effect and the document order stays.
    EXPECT_EQ(applied(pages(5), splitter("2 2 -1..4", false)), "2x2 5 4");
    EXPECT_EQ(applied(pages(5), splitter("2 2 4", true)), "1 3 5");
}

TEST_F(PageOrder, SplitterRefusals)
{
    EXPECT_EQ(failureOf(pages(5), splitter("1..5", true)), "L: no pages left after splitting, this is not supported.");
    EXPECT_EQ(failureOf(pages(5), splitter("1 6", false)), "L: page '6' in rules is out of range [1; 5].");
    EXPECT_EQ(failureOf(pages(0), splitter("1", true)), "L: page '1' in rules is out of range [1; 0].");
}

} // namespace

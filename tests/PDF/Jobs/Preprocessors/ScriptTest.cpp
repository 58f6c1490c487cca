/*
 * Runs short scripts as preprocessor items on a list of page entries and checks the pages they add
 * or the message they fail with. Inside a script, fv.pages holds the input pages and fv.add
 * appends to the output, so a page that is not added is dropped. Each test goes through applied
 * for a successful run or through failure for a refused one, and failure also checks that the
 * entries stayed as they were. Most inputs come from twoPages, whose trim box and turned page tell
 * the boxes and axes apart.
 */
#include "tests/PDF/Jobs/Preprocessors/PreprocessorFixture.h"

#include "PDF/Jobs/Preprocessors/ApplyPreprocessor.h"
#include "tests/support/QStringPrinting.h"

namespace {

using namespace app::model;
using namespace folvane::test;
using pdf::ePageBoxType;
using pdf::preprocessor::applyPreprocessor;

class ScriptPreprocessor : public PreprocessorTest
{
protected:
    std::shared_ptr<ScriptParameters> script(const char* text)
    {
        auto item = make<ScriptParameters>();
        item->setScript(QString::fromUtf8(text));
        return item;
    }

    // Works on its own copy of the entries and hands back the result; an exception from the item
    // is not caught here and fails the test.
    std::vector<PageEntry> applied(std::vector<PageEntry> entries, const char* text)
    {
        applyPreprocessor(entries, script(text));
        return entries;
    }

    QString failure(std::vector<PageEntry> entries, const char* text)
    {
        return failureOf(std::move(entries), script(text));
    }

    // Two pages: a portrait one with a trim box inside its media box, and a landscape one.
    static std::vector<PageEntry> twoPages()
    {
        // The art box keeps the full 200 x 300 here, which lets a test see it change to the trim
        // box after a run.
        PageEntry portrait = pageEntry(0, {0, 0, 200, 300});
        portrait.box(ePageBoxType::TrimBox) = {10, 20, 190, 280};
        return {portrait, pageEntry(1, {0, 0, 300, 200}, 90)};
    }
};

TEST_F(ScriptPreprocessor, AddedPagesInTheScriptsOrder)
{
    EXPECT_EQ(pageRuns(applied(pages(3), "for (var i = fv.pages.length - 1; i >= 0; --i) fv.add(fv.pages[i]);")),
              "3 2 1");
    // Adding takes the page as it is at that moment: the angle set between the two calls shows
    // only on the second entry.
    EXPECT_EQ(pageRuns(applied(pages(2), "var p = fv.pages[1];\nfv.add(p);\np.angle = -90;\nfv.add(p);")), "2 2@-90");
    // An angle of 450 is a multiple of 90 and is kept as given, not reduced to 90; the clone
    // carries it too, hence one run of two.
    EXPECT_EQ(pageRuns(applied(pages(2), "fv.pages[0].angle = 450; fv.add(fv.pages[0]); fv.add(fv.pages[0].clone())")),
              "1@450x2");
}

TEST_F(ScriptPreprocessor, PageObjectsShowTheirEntries)
{
    // A script hands values back by throwing them: the text of the error ends up in the failure
    // message. The expandBox row also shows the order of its amounts, left, bottom, right, top: 0
    // - 1, 0 - 2, 10 + 3, 10 + 4, with the box passed in left unchanged.
    const struct
    {
        const char* script;
        const char* message;
    } examples[] = {
        {"var p = fv.pages[1]; throw new Error([p.page, p.landscape, p.angle].join(' '))", "1 true 90"},
        {"throw new Error(fv.pages[0].box('trim').join(' '))", "10 20 190 280"},
        {"throw new Error(fv.pages[0].box('media') + ' ' + fv.pages[0].box('art'))", "0,0,200,300 0,0,200,300"},
        {"throw new Error(fv.pages[0] === fv.pages[0] && fv.pages.length === 2)", "true"},
        {"var b = [0, 0, 10, 10]; var e = fv.expandBox(b, 1, 2, 3, 4); throw new Error(e + ' ' + b)",
         "-1,-2,13,14 0,0,10,10"},
        {"throw new Error([typeof require, typeof XMLHttpRequest, typeof Qt, typeof console, typeof qsTr])",
         "undefined,undefined,undefined,undefined,undefined"},
        {"fv.pages[0].page = 5", "TypeError: Cannot assign to read-only property \"page\""},
    };
    for (const auto& example : examples) {
        const QString message = failure(twoPages(), example.script);
        EXPECT_TRUE(message.startsWith("L: script failed at line 1: ")) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QString::fromUtf8(example.message) + ".")) << message.toStdString();
    }
}

TEST_F(ScriptPreprocessor, BoxesSetOnAPageObject)
{
    // The corners given as 100 100 0 0 are put in order before box('trim') reads them back.
    // Expanding 0 0 100 100 then gives -5 -5 600 105, which is cut to 0 0 200 105 by the 200 x 300
    // crop box. Changes to the clone must not reach the page it was made from, which is added
    // second.
    const std::vector<PageEntry> entries = applied(twoPages(), R"(
        var copy = fv.pages[0].clone();
        copy.setBox('trim', [100, 100, 0, 0]);
        copy.setBox('bleed', fv.expandBox(copy.box('trim'), 5, 5, 500, 5));
        fv.add(copy);
        fv.add(fv.pages[0]);
    )");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(boxText(entries[0].box(ePageBoxType::TrimBox)), "[0 0 100 100]");
    EXPECT_EQ(boxText(entries[0].box(ePageBoxType::ArtBox)), "[0 0 100 100]");
    // Cut back to the crop box after the run.
    EXPECT_EQ(boxText(entries[0].box(ePageBoxType::BleedBox)), "[0 0 200 105]");
    // The art box takes the trim box after the run.
    EXPECT_EQ(describe({entries[1]}), "1 scale 1 1 [0 0 200 300] [0 0 200 300] [0 0 200 300] [10 20 190 280] "
                                      "[10 20 190 280]\n");
}

TEST_F(ScriptPreprocessor, ScalingAPageObject)
{
    const std::vector<PageEntry> entries =
        applied(twoPages(), "var p = fv.pages[1]; p.scalePage(100, 600); fv.add(p); fv.pages[0].scalePage(1, 1)");
    // The size asked for is that of the displayed page. Turned by 90, the 300 x 200 page shows its
    // height across, so a width of 100 gives 100 / 200 = 0.5 for scaleY and a height of 600 gives
    // 600 / 300 = 2 for scaleX. The first page is scaled too but never added, so it leaves no
    // entry.
    EXPECT_EQ(describe(entries), "2@90 landscape scale 2 0.5 [0 0 600 100] [0 0 600 100] [0 0 600 100] [0 0 600 100] "
                                 "[0 0 600 100]\n");
}

TEST_F(ScriptPreprocessor, ErrorsThrownIntoTheScript)
{
    // Box names are case-sensitive, and the media and crop boxes can be read but not set. The sum
    // 1e308 + 1e308 overflows to infinity, which does not count as a number for a box. An index
    // past the last page gives undefined, so adding it is refused just like adding 5. The last two
    // rows ask for positive sizes and still fail: one has a trim box without width, the other a
    // width close to the largest double.
    const struct
    {
        const char* script;
        const char* message;
    } examples[] = {
        {"fv.pages[0].setBox('media', [0, 0, 1, 1])", "Error: invalid box name: media"},
        {"fv.pages[0].setBox('crop', [0, 0, 1, 1])", "Error: invalid box name: crop"},
        {"fv.pages[0].box('Trim')", "Error: invalid box name: Trim"},
        {"fv.pages[0].setBox('', [0, 0, 1, 1])", "Error: need a valid box name"},
        {"fv.pages[0].setBox('trim', [0, 0, 1])", "Error: invalid content of box 'trim': need to have 4 numbers"},
        {"fv.pages[0].setBox('bleed', [0, 0, 1, 'a'])",
         "Error: invalid content of box 'bleed': need to have 4 numbers"},
        {"fv.pages[0].setBox('bleed', fv.expandBox([0, 0, 1, 1e308], 0, 0, 0, 1e308))",
         "Error: invalid content of box 'bleed': need to have 4 numbers"},
        {"fv.pages[0].scalePage(0.5, 100)", "Error: invalid page size (0.5, 100): both dimensions must be positive"},
        {"fv.pages[0].scalePage(100, NaN)", "Error: invalid page size (100, nan): both dimensions must be positive"},
        {"fv.expandBox([0, 0, 10], 1, 2, 3, 4)", "Error: invalid box parameter: need 4 numbers"},
        {"fv.add(5)", "TypeError: need a page object or null"},
        {"fv.add(fv.pages[2])", "TypeError: need a page object or null"},
        {"var p = fv.pages[0]; p.setBox('trim', [0, 0, 0, 10]); p.scalePage(100, 100)",
         "Error: the page cannot be scaled to (100, 100)"},
        {"fv.pages[0].scalePage(1.7e308, 10)", "Error: the page cannot be scaled to (1.7e+308, 10)"},
    };
    for (const auto& example : examples)
        EXPECT_EQ(failure(twoPages(), example.script),
                  QStringLiteral("L: script failed at line 1: %1.").arg(QString::fromUtf8(example.message)));
}

TEST_F(ScriptPreprocessor, CaughtErrorsChangeNothing)
{
    // The script itself checks that four calls threw, since a missing exception would otherwise go
    // unseen. The expected text is that of the untouched portrait page, with the art box taken
    // from the trim box as after any successful run.
    const std::vector<PageEntry> entries = applied(twoPages(), R"(
        var p = fv.pages[0];
        var results = [];
        for (var attempt of [function() { return p.box('Trim') }, function() { p.setBox('trim', [1]) },
                             function() { p.scalePage(0, 0) }, function() { return fv.expandBox(1, 1, 1, 1, 1) }]) {
            try { attempt() } catch (e) { results.push(e.message) }
        }
        if (results.length !== 4) throw new Error(results);
        try { p.box('x').push(1) } catch (e) {}
        fv.add(p);
    )");
    EXPECT_EQ(describe(entries), "1 scale 1 1 [0 0 200 300] [0 0 200 300] [0 0 200 300] [10 20 190 280] "
                                 "[10 20 190 280]\n");
}

TEST_F(ScriptPreprocessor, BlankPagesTakeTheFirstRealPagesBoxes)
{
    PageEntry real = pageEntry(3, {0, 0, 300, 200}, 180);
    real.scaleX = 2;
    const std::vector<PageEntry> entries = applied({blankEntry({0, 0, 5, 5}), real}, "fv.add(null)");
    // The new blank takes only the boxes of the first real page, 300 x 200: not its turn of 180,
    // not its scale of 2, and not the 5 x 5 box of the blank ahead of it.
    EXPECT_EQ(describe(entries), describe({blankEntry({0, 0, 300, 200})}));

    // With blanks alone there is no page to take boxes from, so the call throws into the script.
    EXPECT_EQ(failure({blankEntry({0, 0, 5, 5})}, "fv.add(null)"),
              "L: script failed at line 1: Error: unexpected error, please contact support.");
}

TEST_F(ScriptPreprocessor, RunFailures)
{
    const struct
    {
        const char* script;
        const char* message;
    } examples[] = {
        {"", "L: script created no pages, this is not supported."},
        {"var n = fv.pages.length;", "L: script created no pages, this is not supported."},
        {"var a = 1;\nvar b = 2;\nvar c = ;\n",
         "L: script failed at line 3: SyntaxError: Expected token `numeric literal'."},
        {"\n\nfv.add(missing)", "L: script failed at line 3: ReferenceError: missing is not defined."},
        {"var p = fv.pages[0]; p.angle = 45; fv.add(p); fv.add(fv.pages[1])",
         "L: the angle value '45' of item 0 is not a multiple of 90."},
        {"fv.add(fv.pages[0]); var p = fv.pages[1]; p.angle = -100; fv.add(p)",
         "L: the angle value '-100' of item 1 is not a multiple of 90."},
    };
    for (const auto& example : examples)
        EXPECT_EQ(failure(twoPages(), example.script), QString::fromUtf8(example.message)) << example.script;
}

TEST_F(ScriptPreprocessor, OutputIsBounded)
{
    EXPECT_EQ(failure(pages(1), R"(
        var i = 0;
        try { for (; i <= 1000000; ++i) fv.add(fv.pages[0]) } catch (e) { throw new Error(i + ': ' + e.message) }
    )"),
              "L: script failed at line 3: Error: 1000000: too many pages: at most 1000000 are supported.");
}

} // namespace

/*
 * Builds page entries, applies preprocessor items to them and turns entries into short texts for
 * comparison. The builders fill the boxes and the landscape flag; pageRuns and describe both start
 * from pageText, so a page and its turn look the same in either text. PreprocessorTest owns the
 * document that items are made in, and failureOf compares describe texts from before and after a
 * failed run.
 */
#include "tests/PDF/Jobs/Preprocessors/PreprocessorFixture.h"

#include "PDF/Jobs/Preprocessors/ApplyPreprocessor.h"
#include "PDF/Objects/PreprocessorException.h"
#include "app/model/TypeRegistration.h"
#include "app/model/universalLength.h"

#include <cmath>
#include <sstream>

namespace folvane::test {

namespace {

namespace units = toolbox::paper::units;

std::string number(double value)
{
    std::ostringstream text;
    // Adding 0.0 turns a negative zero into plain zero: -1e-9 rounds to -0 and would otherwise
    // print as "-0".
    text << std::round(value * 1e6) / 1e6 + 0.0;
    return text.str();
}

std::string pageText(const PageEntry& entry)
{
    std::string text = entry.page == PageEntry::kBlankPage ? "-" : std::to_string(entry.page + 1);
    if (entry.angle != 0)
        text += "@" + std::to_string(entry.angle);
    return text;
}

// Returns a value so that the call can initialise typesRegistered, which is declared ahead of
// document and so is set first.
bool registerTypes()
{
    app::model::registerMetaTypes();
    return true;
}

} // namespace

toolbox::paper::universal_t millimetres(long double figure)
{
    return app::model::universalLength(units::mm, figure);
}

toolbox::paper::universal_t points(long double figure)
{
    return app::model::universalLength(units::pt, figure);
}

PageEntry pageEntry(std::int64_t page, const Rect& box, std::int32_t angle)
{
    PageEntry entry;
    entry.page = page;
    entry.angle = angle;
    entry.boxes.fill(box);
    // Taken from the box before any turn; a square box is not landscape.
    entry.landscape = box.width() > box.height();
    return entry;
}

PageEntry blankEntry(const Rect& box)
{
    return pageEntry(PageEntry::kBlankPage, box);
}

std::vector<PageEntry> pages(std::size_t count)
{
    std::vector<PageEntry> entries;
    for (std::size_t page = 0; page < count; ++page)
        entries.push_back(pageEntry(std::int64_t(page), {0, 0, 100, 100}));
    return entries;
}

std::string boxText(const Rect& rect)
{
    return "[" + number(rect.x0) + " " + number(rect.y0) + " " + number(rect.x1) + " " + number(rect.y1) + "]";
}

std::string pageRuns(const std::vector<PageEntry>& entries)
{
    std::string text;
    for (std::size_t i = 0; i < entries.size();) {
        const std::string page = pageText(entries[i]);
        std::size_t run = 1;
        // Runs are compared by page and angle only, so neighbours with different boxes or scales
        // still merge.
        while (i + run < entries.size() && pageText(entries[i + run]) == page)
            ++run;
        text += (text.empty() ? "" : " ") + page + (run > 1 ? "x" + std::to_string(run) : "");
        i += run;
    }
    return text;
}

std::string describe(const std::vector<PageEntry>& entries)
{
    std::string text;
    for (const PageEntry& entry : entries) {
        text += pageText(entry) + (entry.landscape ? " landscape" : "") + " scale " + number(entry.scaleX) + " " +
                number(entry.scaleY);
        for (const Rect& box : entry.boxes)
            text += " " + boxText(box);
        text += "\n";
    }
    return text;
}

PreprocessorTest::PreprocessorTest()
    : typesRegistered(registerTypes())
{
}

QString PreprocessorTest::failureOf(std::vector<PageEntry> entries, const app::model::PreprocessorParametersPtr& item)
{
    // The argument is the function's own copy, so this text is the only record of the entries
    // before the run.
    const std::string before = describe(entries);
    try {
        pdf::preprocessor::applyPreprocessor(entries, item);
    } catch (const pdf::preprocessor::preprocessor_exception& failure) {
        EXPECT_EQ(failure.status(), 3);
        EXPECT_EQ(describe(entries), before);
        return failure.message();
    }
    ADD_FAILURE() << "the item applied: " << pageRuns(entries);
    return {};
}

} // namespace folvane::test

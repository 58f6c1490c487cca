/*
 * Checks the text formatter from parsing to output. parseFormat splits a template into literal and
 * variable entries; variables given at creation become fixed text, the others can be set later and
 * read as placeholders until then. text() joins the entries, and isValid() tells which templates
 * count as usable.
 */
#include "PDF/Imposition/TextFormatter/Fast.h"
#include "PDF/Imposition/TextFormatter/ITextFormatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace pdf::imposition;
using Entry = tf::Fast::sFormatEntry;

// Plain pairs compare with the standard operators, and the test framework can print them when a
// case fails.
std::vector<std::pair<int, std::string>> parsed(const std::string& format)
{
    std::vector<std::pair<int, std::string>> result;
    for (const Entry& entry : tf::Fast::parseFormat(format))
        result.emplace_back(entry.kind, entry.text);
    return result;
}

using Entries = std::vector<std::pair<int, std::string>>;
constexpr int L = Entry::Literal;
constexpr int V = Entry::Variable;

TEST(TextFormatterFast, TemplateEntries)
{
    EXPECT_EQ(parsed("Sheet {sheet} of {sheets}"), (Entries{{L, "Sheet "}, {V, "sheet"}, {L, " of "}, {V, "sheets"}}));
    // The innermost braces win: the second opening brace makes the text before it literal, first
    // brace included, and the closing brace left over is literal too.
    EXPECT_EQ(parsed("{a{b}c}"), (Entries{{L, "{a"}, {V, "b"}, {L, "c}"}}));
    EXPECT_EQ(parsed("x {a"), (Entries{{L, "x {a"}}));
    EXPECT_EQ(parsed(" \t "), Entries{});
    // Spaces around a name are dropped, those inside it are kept, and the ones after the last
    // brace leave no entry.
    EXPECT_EQ(parsed("{ file name }  "), (Entries{{V, "file name"}}));
    // Empty or blank braces vanish, but the literals on either side stay separate entries.
    EXPECT_EQ(parsed("a{}b{  }c"), (Entries{{L, "a"}, {L, "b"}, {L, "c"}}));
    // Names keep their case, so these are two different variables.
    EXPECT_EQ(parsed("}{Date}{date}"), (Entries{{L, "}"}, {V, "Date"}, {V, "date"}}));
}

TEST(TextFormatterFast, UnsetVariablesComeBackAsPlaceholders)
{
    const ITextFormatterPtr formatter = makeTextFormatter("Sheet {sheet} of { sheets }", {});
    formatter->setVariable("sheet", "3");
    // The placeholder is written from the trimmed name, so it comes back without the spaces it had
    // in the template.
    EXPECT_EQ(formatter->text(), "Sheet 3 of {sheets}");
    formatter->setVariable("sheets", "12");
    EXPECT_EQ(formatter->text(), "Sheet 3 of 12");
    // Replacing a value after text() has been read must make the next call build the text again.
    formatter->setVariable("sheet", "4");
    EXPECT_EQ(formatter->text(), "Sheet 4 of 12");
    EXPECT_EQ(formatter->variables(), (std::unordered_set<std::string>{"sheet", "sheets"}));
}

TEST(TextFormatterFast, InitialVariablesAreFixed)
{
    const ITextFormatterPtr dated = makeTextFormatter("{ date }", {{"date", "2026-12-17"}});
    // A value given at creation becomes part of the fixed text, so the name is no longer listed as
    // a variable and setting it later has no effect.
    EXPECT_EQ(dated->text(), "2026-12-17");
    EXPECT_TRUE(dated->variables().empty());
    dated->setVariable("date", "yesterday");
    EXPECT_EQ(dated->text(), "2026-12-17");

    EXPECT_EQ(makeTextFormatter("{ date }", {})->text(), "{date}");
}

TEST(TextFormatterFast, UnknownVariableChangesNothing)
{
    const auto formatter = std::make_shared<tf::Fast>("File {filename}", TextVariables());
    const std::string& first = formatter->text();
    const char* buffer = first.data();
    formatter->setVariable("sheet", "1");
    // Not dirty: the same result is handed back without a rebuild.
    EXPECT_EQ(formatter->text().data(), buffer);
    EXPECT_EQ(formatter->text(), "File {filename}");
}

TEST(TextFormatterFast, Validity)
{
    // A blank template is valid and gives empty text, whereas {x} with an empty x, further down,
    // is not.
    EXPECT_TRUE(makeTextFormatter("  ", {})->isValid());
    EXPECT_EQ(makeTextFormatter("  ", {})->text(), "");
    EXPECT_TRUE(makeTextFormatter("a{b}c", {})->isValid());
    EXPECT_FALSE(makeTextFormatter("a{}b", {})->isValid());
    // The same template as above turns valid once the variable map has an entry, even one the
    // template does not use.
    const ITextFormatterPtr merged = makeTextFormatter("a{}b", {{"unused", "1"}});
    EXPECT_TRUE(merged->isValid());
    EXPECT_EQ(merged->text(), "ab");
    EXPECT_FALSE(makeTextFormatter("{x}", {{"x", ""}})->isValid());
    // An empty value makes the template invalid even though {y} is still open.
    EXPECT_FALSE(makeTextFormatter("{x}{y}", {{"x", ""}})->isValid());
    const ITextFormatterPtr resolved = makeTextFormatter("[{x}]{y}", {{"x", "1"}});
    EXPECT_TRUE(resolved->isValid());
    EXPECT_EQ(resolved->text(), "[1]{y}");
}

TEST(TextFormatterFast, ClonesAreIndependent)
{
    const ITextFormatterPtr original = makeTextFormatter_Fast("{a}-{b}", {{"b", "B"}});
    original->setVariable("a", "1");
    const ITextFormatterPtr copy = original->clone();
    // Must not reach the original, so the two may not share their values; b was fixed at creation
    // and reads the same in both.
    copy->setVariable("a", "2");
    EXPECT_EQ(original->text(), "1-B");
    EXPECT_EQ(copy->text(), "2-B");
    // Both list just a, as b is fixed text; a stays listed although it has a value.
    EXPECT_EQ(copy->variables(), original->variables());
}

} // namespace

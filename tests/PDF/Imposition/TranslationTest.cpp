/*
 * Checks the process-wide table of translated texts and the helper that writes numbers into
 * placeholders. The two are independent: fmt() edits the given string in place and needs no table
 * entry.
 */
#include "PDF/Imposition/Translation.h"
#include "tests/PDF/Imposition/TranslationsForThisTest.h"

#include <gtest/gtest.h>

namespace {

namespace translation = pdf::imposition::translation;

TEST(Translation, UntranslatedKeysStayAsWritten)
{
    EXPECT_EQ(translation::get("Cut Stack"), "Cut Stack");
    // Declared before the first set(), so its destructor empties the table however the test ends.
    const folvane::test::TranslationsForThisTest translations;
    translation::set("N-Up", "Nutzen");
    EXPECT_EQ(translation::get("N-Up"), "Nutzen");
    translation::set("N-Up", "Plusieurs poses");
    EXPECT_EQ(translation::get("N-Up"), "Plusieurs poses");
    EXPECT_EQ(translation::get(""), "");
}

TEST(Translation, PlaceholdersTakeNumbers)
{
    std::string text = "{cols}x{rows} pages grid";
    translation::fmt(text, "{cols}", 3);
    translation::fmt(text, "{rows}", 2);
    EXPECT_EQ(text, "3x2 pages grid");

    std::string repeated = "{n} of {n}, {m}";
    // Both "{n}" are replaced, sign included, while "{m}" stays.
    translation::fmt(repeated, "{n}", -12);
    EXPECT_EQ(repeated, "-12 of -12, {m}");

    std::string unchanged = "{cols}";
    translation::fmt(unchanged, "", 5);
    EXPECT_EQ(unchanged, "{cols}");

    std::string digits = "1 and 1";
    translation::fmt(digits, "1", 11); // a placeholder the number holds ends
    EXPECT_EQ(digits, "11 and 11");
}

} // namespace

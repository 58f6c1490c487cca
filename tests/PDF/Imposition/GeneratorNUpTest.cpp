/*
 * Checks the plain layout in which pages fill the cells row by row, one side after the other.
 * Further tests cover duplex sides, sheet counts and the variables passed to a text formatter.
 */
#include "PDF/Imposition/GeneratorNUp.h"
#include "PDF/Imposition/Translation.h"

#include "tests/PDF/Imposition/TranslationsForThisTest.h"
#include "tests/support/SheetText.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf::imposition;
using folvane::test::sheetPages;
using Sides = std::vector<std::string>;

TEST(GeneratorNUp, PagesFollowEachOther)
{
    const GeneratorNUp nUp(10, 2, 2, false, "", false);
    // Ten pages on four cells need three sides, the last with two blanks.
    EXPECT_EQ(sheetPages(nUp, 2), (Sides{"0 1 / 2 3", "4 5 / 6 7", "8 9 / - -"}));
}

TEST(GeneratorNUp, DuplexPutsTheNextPageBehindEachCell)
{
    // Three sides are odd, so a fourth, back side is added; backs read as seen on the back.
    const GeneratorNUp nUp(10, 2, 2, true, "", false);
    // Page 1 lies behind page 0 in the left column, so it stands on the right when the back is
    // viewed.
    EXPECT_EQ(sheetPages(nUp, 2), (Sides{"0 2 / 4 6", "3 1 / 7 5", "8 - / - -", "- 9 / - -"}));
}

TEST(GeneratorNUp, NoPagesNoSheets)
{
    EXPECT_EQ(GeneratorNUp(0, 2, 2, false, "", false).GetSheetCount(), 0u);
    EXPECT_EQ(GeneratorNUp(0, 2, 2, true, "", false).GetSheetCount(), 0u);
    EXPECT_EQ(GeneratorNUp(4, 2, 2, true, "", false).GetSheetCount(), 2u);
}

TEST(GeneratorNUp, TextVariables)
{
    const folvane::test::TranslationsForThisTest translations;
    // The layout name is looked up through the translations, so {layout} shows the translated
    // word.
    translation::set("N-Up", "Nutzen");
    const GeneratorNUp nUp(10, 3, 2, false, "", false);
    const ITextFormatterPtr formatter = makeTextFormatter("{layout} {columns}x{rows} {copies}", {});
    nUp.setupCustomTextVariables(formatter);
    EXPECT_EQ(formatter->text(), "Nutzen 3x2 n/a");
}

} // namespace

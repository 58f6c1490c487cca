/*
 * Pins down that the simple formatter replaces placeholders in the text it holds at the moment a
 * value arrives. A replaced placeholder is gone for good, so the order of the assignments decides
 * the result.
 */
#include "PDF/Imposition/TextFormatter/ITextFormatter.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf::imposition;

TEST(TextFormatterSimple, ReplacesOnceAndForGood)
{
    const ITextFormatterPtr formatter = makeTextFormatter_Simple("{a}{a}", {{"a", "1"}});
    EXPECT_EQ(formatter->text(), "11");
    // The first value used up both placeholders, so a second value finds nothing to replace.
    formatter->setVariable("a", "2");
    EXPECT_EQ(formatter->text(), "11");
    EXPECT_TRUE(formatter->variables().empty());
    EXPECT_TRUE(formatter->isValid());
}

TEST(TextFormatterSimple, ExactNamesAndLaterReplacementOfValues)
{
    const ITextFormatterPtr formatter = makeTextFormatter_Simple("{ name }/{name}/{a}", {});
    formatter->setVariable("name", "N");
    EXPECT_EQ(formatter->text(), "{ name }/N/{a}");
    // The "{a}" inside the value survives: one assignment does not search again what it has just
    // inserted.
    formatter->setVariable("a", "<{x}{a}>");
    EXPECT_EQ(formatter->text(), "{ name }/N/<{x}{a}>");
    formatter->setVariable("x", "X");
    EXPECT_EQ(formatter->text(), "{ name }/N/<X{a}>");
}

TEST(TextFormatterSimple, InitialVariablesInNameOrderAndCloneKeepsTheText)
{
    // "b" comes after "a", so the "{b}" that a's value brings in is replaced too.
    const ITextFormatterPtr formatter = makeTextFormatter_Simple("{a}", {{"b", "B"}, {"a", "[{b}]"}});
    EXPECT_EQ(formatter->text(), "[B]");
    const ITextFormatterPtr copy = makeTextFormatter_Simple("{p}{q}", {{"p", "1"}})->clone();
    copy->setVariable("q", "2");
    EXPECT_EQ(copy->text(), "12");
}

} // namespace

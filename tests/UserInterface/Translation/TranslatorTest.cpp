/*
 * Checks a translator built from a small in-memory table, first by direct lookups and then through
 * Qt's application-wide lookup. The tests share the constant table, but each builds its own
 * translator from it.
 */
#include "tests/support/QStringPrinting.h"

#include "UserInterface/Translation/Translator.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using namespace utils::translate;

// The flag closing each entry marks it finished: "Split Pages" has a text, yet false must keep it
// from being served.
const tsdata data{
    {"Preprocessor", {{{"Clone Pages", ""}, {"Clonar páginas", true}}, {{"Split Pages", ""}, {"Dividir", false}}}},
    {"Marks Panel", {{{"Registration", "Location"}, {"Registro", true}}}},
};

TEST(Translator, ServesFinishedEntriesOnly)
{
    const auto translator = makeTranslator(data);
    EXPECT_EQ(translator->parent(), nullptr);
    EXPECT_EQ(translator->translate("Preprocessor", "Clone Pages"), "Clonar páginas");
    // Null, not merely empty, is what makes Qt go on to the source text.
    EXPECT_TRUE(translator->translate("Preprocessor", "Split Pages").isNull());
    EXPECT_TRUE(translator->translate("Preprocessor", "Shuffle Pages").isNull());
    EXPECT_TRUE(translator->translate("Batch", "Clone Pages").isNull());
}

TEST(Translator, FindsADisambiguatedMessageOnlyWithItsDisambiguation)
{
    const auto translator = makeTranslator(data);
    EXPECT_EQ(translator->translate("Marks Panel", "Registration", "Location"), "Registro");
    EXPECT_TRUE(translator->translate("Marks Panel", "Registration").isNull());
    EXPECT_TRUE(translator->translate("Marks Panel", "Registration", "Page side").isNull());
}

TEST(Translator, InstalledItLetsQtFallBackToTheSource)
{
    const auto translator = makeTranslator(data);
    QCoreApplication::installTranslator(translator.get());
    EXPECT_EQ(QCoreApplication::translate("Preprocessor", "Clone Pages"), "Clonar páginas");
    EXPECT_EQ(QCoreApplication::translate("Preprocessor", "Split Pages"), "Split Pages");
    // Installing acts on the whole application and hands over no ownership, so the test undoes it
    // itself.
    QCoreApplication::removeTranslator(translator.get());
}

} // namespace

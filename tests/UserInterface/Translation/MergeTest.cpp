/*
 * Pins how merge combines a translation with a reference: the result has the reference's contexts
 * and keys, and takes the translation's entry where both hold the key. Whole maps are compared, so
 * a surplus entry fails as much as a lost one.
 */
#include "tests/UserInterface/Translation/TsDataPrinting.h"

#include "UserInterface/Translation/Merge.h"

#include <gtest/gtest.h>

namespace {

using namespace utils::translate;

TEST(Merge, KeepsTheSharedEntriesAndTakesTheReferenceEverywhereElse)
{
    const tsdata reference{
        {"Preprocessor", {{{"Clone Pages", ""}, {"", false}}, {{"Split Pages", ""}, {"", false}}}},
        {"Preflight", {{{"and more", ""}, {"", false}}}},
    };
    // "Old text" and "Old Context" are finished, yet must vanish, as the reference lacks them.
    const tsdata translation{
        {"Preprocessor", {{{"Clone Pages", ""}, {"Clonar páginas", true}}, {{"Old text", ""}, {"Viejo", true}}}},
        {"Old Context", {{{"Gone", ""}, {"Ido", true}}}},
    };
    const tsdata expected{
        {"Preprocessor", {{{"Clone Pages", ""}, {"Clonar páginas", true}}, {{"Split Pages", ""}, {"", false}}}},
        {"Preflight", {{{"and more", ""}, {"", false}}}},
    };
    EXPECT_EQ(merge(translation, reference), expected);
}

TEST(Merge, DisambiguationIsPartOfTheKey)
{
    // Same context and source, but the comments differ, so "Registro" is not carried over.
    const tsdata reference{{"Marks Panel", {{{"Registration", "Marks Menu"}, {"", false}}}}};
    const tsdata translation{{"Marks Panel", {{{"Registration", ""}, {"Registro", true}}}}};
    EXPECT_EQ(merge(translation, reference), reference);
}

} // namespace

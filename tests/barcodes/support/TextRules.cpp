/*
 * Runs a table of main texts through one generator, checking validation, proposed repair and
 * stored repair.
 */
#include "tests/barcodes/support/TextRules.h"

#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/MainText.h"

#include <gtest/gtest.h>

namespace BarcodesTest {

void expectTextRules(BarcodesLib::IGenerator& generator, const std::vector<TextRule>& rules)
{
    // A generator without one of these interfaces makes the cast throw std::bad_cast.
    auto& mainText = dynamic_cast<BarcodesLib::IMainText&>(generator);
    auto& fix = dynamic_cast<BarcodesLib::IFix&>(generator);
    for (const TextRule& rule : rules) {
        SCOPED_TRACE("main text \"" + rule.text + "\"");
        mainText.setMainText(rule.text);
        EXPECT_EQ(generator.Validate(), rule.validation);
        // Checked before Fix, which replaces the main text being repaired.
        EXPECT_EQ(mainText.fixedMainText(), rule.fixed);
        fix.Fix();
        EXPECT_EQ(mainText.mainText(), rule.fixed);
    }
}

} // namespace BarcodesTest

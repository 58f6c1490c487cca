#pragma once

#include "barcodes/IGenerator.h"

#include <string>
#include <vector>

namespace BarcodesTest {

// A main text, what `Validate` answers for it and what the kind repairs it to.
struct TextRule
{
    std::string text;
    int validation;
    std::string fixed;
};

// Each text set as the generator's main text: its validation code, its
// repair, and `Fix` storing that repair.
void expectTextRules(BarcodesLib::IGenerator& generator, const std::vector<TextRule>& rules);

} // namespace BarcodesTest

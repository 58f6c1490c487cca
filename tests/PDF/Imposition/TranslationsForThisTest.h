#pragma once

#include "PDF/Imposition/Translation.h"

namespace folvane::test {

// The texts a test translates stay within it: the table is empty again when
// the test ends, as the other tests of the process expect.
class TranslationsForThisTest
{
public:
    TranslationsForThisTest() = default;
    ~TranslationsForThisTest() { pdf::imposition::translation::reset(); }

    TranslationsForThisTest(const TranslationsForThisTest&) = delete;
    TranslationsForThisTest& operator=(const TranslationsForThisTest&) = delete;
};

} // namespace folvane::test

#pragma once

#include "UserInterface/Translation/TranslationData.h"

namespace utils::translate {

// The translation brought in line with the reference: exactly the reference's
// contexts and messages, with the translation's entries where it has them and
// the reference's everywhere else.
tsdata merge(const tsdata& translation, const tsdata& reference);

} // namespace utils::translate

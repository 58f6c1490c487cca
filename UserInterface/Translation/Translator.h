#pragma once

#include "UserInterface/Translation/TranslationData.h"

#include <QTranslator>

#include <memory>

namespace utils::translate {

// A translator serving the finished entries of its own copy of the data; for
// anything else it answers nothing, so Qt falls back to the source text.
std::unique_ptr<QTranslator> makeTranslator(const tsdata& data);

} // namespace utils::translate

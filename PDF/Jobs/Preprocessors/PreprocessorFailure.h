#pragma once

#include "PDF/Objects/PreprocessorException.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace pdf::preprocessor {

// The status of every failure of a preprocessor item: an error.
constexpr std::int32_t errorStatus = 3;

// The most entries any kind may produce. A rule typed by mistake must end in a
// message, not in an allocation that takes the machine's memory.
constexpr std::size_t maximumEntries = 1000000;

// The failure of an item: the text translated in the context "Preprocessor",
// its placeholders filled in one pass, so that a label holding "%2" stays as typed.
preprocessor_exception failure(const char* text, const QString& label);
preprocessor_exception failure(const char* text, const QString& label, const QString& second);
preprocessor_exception failure(const char* text, const QString& label, const QString& second, const QString& third);

// Throws the ceiling's failure when a kind would make more than maximumEntries entries.
void checkEntryCount(std::uint64_t count, const QString& label);

} // namespace pdf::preprocessor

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

// The text translated in the context "Preprocessor".
QString preprocessorText(const char* text);

// The failure of an item: the text translated in the context "Preprocessor",
// its placeholders filled in one pass, so that a label holding "%2" stays as typed.
preprocessor_exception failure(const char* text, const QString& label);
preprocessor_exception failure(const char* text, const QString& label, const QString& second);
preprocessor_exception failure(const char* text, const QString& label, const QString& second, const QString& third);

// Throws "invalid box" for a box setting outside its `choices` values, which only
// a damaged preset can hold.
void checkBoxChoice(int value, int choices, const QString& label);

// Throws the ceiling's failure when a kind would make more than maximumEntries entries.
void checkEntryCount(std::uint64_t count, const QString& label);
// The same for `groups` times `perGroup` entries, without computing a product that may wrap.
void checkEntryCount(std::uint64_t groups, std::uint64_t perGroup, const QString& label);

} // namespace pdf::preprocessor

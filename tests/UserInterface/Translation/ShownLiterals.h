#pragma once

#include <QString>

namespace translation_test {

// A literal that reads as words: two letters in a row, and a blank or a
// capital letter followed by a small one at its start, so that file suffixes,
// unit symbols, keys and name templates pass.
inline bool readsAsWords(const QString& literal)
{
    bool twoLetters = false;
    for (int i = 1; i < literal.size() && !twoLetters; ++i)
        twoLetters = literal[i - 1].isLetter() && literal[i].isLetter();
    const bool capitalised = literal.size() > 1 && literal[0].isUpper() && literal[1].isLower();
    return twoLetters && (literal.contains(' ') || capitalised);
}

} // namespace translation_test

/*
 * Places one chosen page beside each of the others, before or after it, and removes it from its
 * own position. With pages A B C and page 1 chosen, the result is A B A C, or B A C A when back is
 * set. The settings are checked before the list is built.
 */
#include "PDF/Jobs/Preprocessors/Kinds.h"

#include "PDF/Jobs/Preprocessors/PreprocessorFailure.h"
#include "app/model/preprocessors/Nplus1Parameters.h"

#include <cstdlib>

namespace pdf::preprocessor {

void interleavePage(std::vector<PageEntry>& entries, const app::model::Nplus1Parameters& item)
{
    const QString label = item.label();
    const std::int64_t page = item.page();
    const std::int64_t count = std::int64_t(entries.size());
    if (page == 0)
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: page number cannot be 0."), label);
    if (count < 2)
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: need at least two source pages in the document."), label);
    if (std::abs(page) > count)
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: page number '%2' is out of range [1; %3]."), label,
                      QString::number(page), QString::number(count));

    // Each of the other count - 1 pages brings one copy of the chosen page along.
    checkEntryCount(2 * std::uint64_t(count - 1), label);

    // Negative numbers count from the end: among 5 pages, -1 gives index 4, the last.
    const std::size_t chosen = std::size_t(page > 0 ? page - 1 : count + page);
    const bool back = item.back();
    std::vector<PageEntry> result;
    result.reserve(2 * (entries.size() - 1));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i == chosen)
            continue;
        if (!back)
            result.push_back(entries[chosen]);
        result.push_back(entries[i]);
        if (back)
            result.push_back(entries[chosen]);
    }
    entries = std::move(result);
}

} // namespace pdf::preprocessor

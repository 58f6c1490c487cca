/*
 * Keeps the pages a rules line lists or, when inverted, the pages it does not list. The parser has
 * already checked the indices against the number of entries, so they are used directly. An empty
 * result is refused before the input is replaced.
 */
#include "PDF/Jobs/Preprocessors/Kinds.h"

#include "PDF/Jobs/Preprocessors/PageRulesParser.h"
#include "PDF/Jobs/Preprocessors/PreprocessorFailure.h"
#include "app/model/preprocessors/SplitterParameters.h"

namespace pdf::preprocessor {

void splitPages(std::vector<PageEntry>& entries, const app::model::SplitterParameters& item)
{
    const QString label = item.label();
    const std::vector<std::size_t> listed =
        PageRulesParser(PageRulesParser::allowedCharacters, label, std::int64_t(entries.size())).parse(item.rules());

    std::vector<PageEntry> result;
    if (item.invert()) {
        // Flags make repetitions harmless and keep the document's order: of 5 pages, "4 2 2"
        // inverted leaves 1, 3, 5. Not inverted, it gives 4, 2, 2.
        std::vector<bool> dropped(entries.size(), false);
        for (std::size_t index : listed)
            dropped[index] = true;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!dropped[i])
                result.push_back(entries[i]);
        }
    } else {
        result.reserve(listed.size());
        for (std::size_t index : listed)
            result.push_back(entries[index]);
    }
    if (result.empty())
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: no pages left after splitting, this is not supported."),
                      label);
    entries = std::move(result);
}

} // namespace pdf::preprocessor

/*
 * Runs a caller's resize function over the entries and records the first real page's trim size
 * before and after on the item. The trim boxes are all checked before the first entry changes, so
 * an empty one fails with the list untouched.
 */
#include "PDF/Jobs/Preprocessors/Resizing.h"

#include "PDF/Jobs/Preprocessors/EntryOperations.h"
#include "PDF/Jobs/Preprocessors/PreprocessorFailure.h"
#include "app/model/preprocessors/BaseResizingPreprocessorParameters.h"

namespace pdf::preprocessor {

namespace {

// Without a real page the result is a default size, not an error.
SizeTemplate<double> firstPageTrimSize(const std::vector<PageEntry>& entries)
{
    const PageEntry* first = firstRealEntry(entries);
    return first ? displayedSize(*first, ePageBoxType::TrimBox) : SizeTemplate<double>();
}

void checkTrimBoxes(const std::vector<PageEntry>& entries, const QString& label)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].box(ePageBoxType::TrimBox).isEmpty())
            throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: page %2 has an empty trim box and cannot be resized."),
                          label, QString::number(i + 1));
    }
}

} // namespace

void resizeEntries(std::vector<PageEntry>& entries, app::model::BaseResizingPreprocessorParameters& item,
                   const std::function<void(PageEntry&)>& resize)
{
    // Measured now because the loop below changes the entries in place.
    const SizeTemplate<double> input = firstPageTrimSize(entries);
    // An empty function means no resizing: the trim boxes go unchecked, and both reported sizes
    // are the same.
    if (resize) {
        checkTrimBoxes(entries, item.label());
        for (PageEntry& entry : entries)
            resize(entry);
    }
    item.setSizes(input, firstPageTrimSize(entries));
}

} // namespace pdf::preprocessor

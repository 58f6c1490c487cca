/*
 * Copies a dictionary's entries into a vector and sorts that by key.
 */
#include "PDF/MuPDF/SortedKeys.h"

#include "PDF/MuPDF/Guarded.h"

#include <mupdf/pdf.h>

#include <algorithm>

namespace mupdf {

std::vector<std::pair<std::string, pdf_obj*>> sortedEntries(pdf_obj* dictionary)
{
    const int count = guarded([&](fz_context* ctx) { return pdf_dict_len(ctx, dictionary); });
    std::vector<std::pair<std::string, pdf_obj*>> entries;
    // A negative count would turn into a huge size_t, so it is raised to 0.
    entries.reserve(size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        struct Entry
        {
            const char* key;
            pdf_obj* value;
        };
        const Entry entry = guarded([&](fz_context* ctx) {
            return Entry{pdf_to_name(ctx, pdf_dict_get_key(ctx, dictionary, i)), pdf_dict_get_val(ctx, dictionary, i)};
        });
        // The key is copied into a string, the value stays a bare pointer.
        entries.emplace_back(entry.key, entry.value);
    }
    // Keys compare byte by byte, not as numbers: "A10" comes before "A2".
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

} // namespace mupdf

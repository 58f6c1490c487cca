#pragma once

#include <string>
#include <utility>
#include <vector>

typedef struct pdf_obj pdf_obj;

namespace mupdf {

// The entries of a dictionary ordered by the bytes of their keys, values as
// stored (borrowed). The dictionary itself is left in its own order.
std::vector<std::pair<std::string, pdf_obj*>> sortedEntries(pdf_obj* dictionary);

} // namespace mupdf

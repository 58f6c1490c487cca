#pragma once

namespace pdf {

// Registers the PDF value and colour types with the meta-type system: their
// names, data-stream operators and the colour's text converters. Safe to call
// more than once.
void registerObjectMetaTypes();

} // namespace pdf

#pragma once

namespace toolbox::paper {

// Registers multi_t and universal_t with the meta-type system: their names and
// the "paper::" aliases, text converters, data-stream operators and comparators,
// so that variants of lengths compare, print and stream by the length rules.
// Runs its body once per process.
void registerLengthTypes();

} // namespace toolbox::paper

#pragma once

namespace app::model {

// Registers every type the model keeps in variants, with its converters,
// comparators and stream operators. Must run before the first model object is
// built; runs its body once per process.
void registerMetaTypes();

} // namespace app::model

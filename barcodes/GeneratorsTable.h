#pragma once

#include "barcodes/GeneratorsFactory.h"

#include <vector>

namespace BarcodesLib {

// Every kind the library has, in registration order, unsorted.
std::vector<Generator> registeredGenerators();

} // namespace BarcodesLib

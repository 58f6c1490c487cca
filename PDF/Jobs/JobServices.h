#pragma once

namespace pdf {

// Plugs this layer's services into the service registry's hooks; the program
// entry and the tests call it once before the registry is initialised.
void registerJobServices();

} // namespace pdf

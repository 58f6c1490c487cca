#pragma once

namespace acrobat {

// Plugs the engine "acrobat" into the service registry's hooks, with the
// showing of exported documents in the host editor; the interface's start-up
// calls it once, before the registry is initialised.
void registerAcrobatEngine();

} // namespace acrobat

#pragma once

namespace pdf {

// Plugs this layer into the service registry's hooks and the start-up type
// registration; the program entry and the tests call it once before the
// registry is initialised, after the application object is made (it records
// the screen raster copies are made for).
void registerPreviewServices();

} // namespace pdf

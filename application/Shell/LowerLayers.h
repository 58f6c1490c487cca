#pragma once

// Plugs the layers below the shell into the hooks they leave: the engine
// "mupdf", the job and preview services, the working document and the PDF
// value types. The engine "acrobat" is the interface's to plug in: only the
// interface driven by Acrobat uses it. Once, on the main thread, before the model's types
// are registered and before the PDF services are first used.
void registerLowerLayers();

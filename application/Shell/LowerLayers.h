#pragma once

// Plugs the layers below the shell into the hooks they leave: the engines
// "mupdf" and "acrobat", the job and preview services, the working document
// and the PDF value types. Once, on the main thread, before the model's types
// are registered and before the PDF services are first used.
void registerLowerLayers();

#pragma once

// Plugs the interface into the hooks the layers below leave for it: the
// engine "acrobat" of the interface driven by Acrobat, the interface's types
// for the model's registration, and what the shell asks of the interface (the
// main window, files the system asks to open, the release at shutdown).
// Once, on the main thread, before the model's types are registered.
void registerUserInterface();

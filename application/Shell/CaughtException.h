#pragma once

#include <exception>

// How the program's own exception is reported: as fatal only when its fatal
// flag says so (an event handler's failure), or always (a failure that ends
// the program).
enum class eOwnException { FatalFlagDecides, AlwaysFatal };

// Reports an exception that reached the top of the event dispatch or of the
// program as an error event: the program's own by the rule given, a standard
// one with its text as fatal and shown, anything else as an unknown fatal
// error. The signature names the catching function.
void reportCaughtException(const std::exception_ptr& failure, const char* signature, eOwnException rule);

#pragma once

#include "plugin/sdk/ASExcept.h"

#include <string>

namespace acrohost {

// Throws the host raise of system whose error text is text.
[[noreturn]] void raise(ASInt32 system, const std::string& text);

} // namespace acrohost

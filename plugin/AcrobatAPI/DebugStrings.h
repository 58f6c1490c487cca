#pragma once

#include "plugin/sdk/CosTypes.h"

#include <cstdint>
#include <ostream>
#include <set>
#include <string>

namespace acrobat::debug {

// A scalar's value as text ("Null", decimal integers, reals with six
// decimals, "true"/"false", a name's text, a string's bytes up to the first
// zero byte); "Dictionary", "Array" or "Stream" for containers.
std::string CosAsString(CosObj obj);

// A nested dump of the object for debugging.
std::string CosAsDeepString(CosObj obj);

// Writes obj after prefix; containers nest their entries two blanks deeper.
// An indirect object already in visited is skipped; labelled puts the type
// ("Integer = " ...) before a scalar.
void print_to_stream(std::ostream& out, const std::string& prefix, CosObj obj, std::set<std::uint32_t>& visited,
                     bool labelled);

} // namespace acrobat::debug

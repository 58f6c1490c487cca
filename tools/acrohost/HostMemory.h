#pragma once

#include <cstddef>

namespace acrohost {

// A copy of length bytes with a zero byte after them, in memory the plug-in
// frees with ASfree.
char* hostCopy(const char* data, std::size_t length);

} // namespace acrohost

#pragma once

#include <cstdint>
#include <string>

namespace platform::utils {

// Hands the web address to the host, which opens it; nothing tells whether it did.
void openURL(const std::string& url);

// 0, 1, 2, … across the process.
std::uint64_t generateUniqueId();

} // namespace platform::utils

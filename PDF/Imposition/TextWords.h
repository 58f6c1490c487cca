#pragma once

#include <string_view>
#include <vector>

namespace pdf::imposition {

// The words of a user text split at ASCII white space, as the classic locale
// reads them whatever the user's locale is. The views point into `text`.
std::vector<std::string_view> splitAtAsciiSpaces(std::string_view text);

bool isAsciiSpace(char ch);
bool isAsciiDigit(char ch);

} // namespace pdf::imposition

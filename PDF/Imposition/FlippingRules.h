#pragma once

#include <string>
#include <vector>

namespace pdf::imposition {

// Which cells of a sheet are turned by 180 degrees, read from the user's text of
// 0 and 1 and used cyclically over the cells.
class FlippingRules
{
public:
    FlippingRules() = default;
    // An absent text gives no flags.
    explicit FlippingRules(const char* text);
    explicit FlippingRules(const std::string& text);

    // False without flags, else the flag at index modulo the number of flags.
    bool flip(std::size_t index) const;

private:
    void parse(const std::string& text);

    std::vector<bool> m_flags;
};

} // namespace pdf::imposition

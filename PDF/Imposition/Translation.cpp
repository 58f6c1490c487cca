#include "PDF/Imposition/Translation.h"

#include <map>

namespace pdf::imposition::translation {

namespace {

std::map<std::string, std::string>& table()
{
    static std::map<std::string, std::string> theTable;
    return theTable;
}

} // namespace

void set(const std::string& key, const std::string& text)
{
    table()[key] = text;
}

void reset()
{
    table().clear();
}

std::string get(const std::string& key)
{
    const auto found = table().find(key);
    return found == table().end() ? key : found->second;
}

void fmt(std::string& text, const std::string& placeholder, long long number)
{
    if (placeholder.empty())
        return;
    const std::string digits = std::to_string(number);
    // The search goes on after the inserted number, so a placeholder made of digits cannot loop.
    for (std::size_t pos = text.find(placeholder); pos != std::string::npos;
         pos = text.find(placeholder, pos + digits.size()))
        text.replace(pos, placeholder.size(), digits);
}

} // namespace pdf::imposition::translation

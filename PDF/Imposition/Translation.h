#pragma once

#include <string>

// The imposition engine's table of translated layout names and information texts.
// The application fills it once at start-up; afterwards it is only read, from any thread.
namespace pdf::imposition::translation {

void set(const std::string& key, const std::string& text);
// Forgets every text, as at start-up; for tests that share one process.
void reset();
// The text set for the key, or the key itself when none was set.
std::string get(const std::string& key);
// Replaces every occurrence of `placeholder` in `text` by the number in decimal.
// An empty placeholder leaves the text unchanged.
void fmt(std::string& text, const std::string& placeholder, long long number);

} // namespace pdf::imposition::translation

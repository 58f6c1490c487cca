/*
 * Parses a text template once into literal and variable entries, then joins them with the current
 * values on demand. Initial values are folded into the literals before the names are collected, so
 * only the remaining variables can be set. setVariable stores a value and marks the text stale;
 * text rebuilds it on the next call and otherwise returns the stored result.
 */
#include "PDF/Imposition/TextFormatter/Fast.h"

#include "PDF/Imposition/GeneralParser.h"
#include "PDF/Imposition/TextWords.h"

#include <algorithm>
#include <string_view>

namespace pdf::imposition::tf {

namespace {

constexpr GeneralParser::Brackets kFigureBrackets{'{', '}'};
constexpr std::size_t kResultCapacity = 512;

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Variables with an initial value become literals, and neighbouring literals merge.
Fast::Entries resolve(const Fast::Entries& parsed, const TextVariables& initial)
{
    // With sheets set to 8, "Sheet {sheet} of {sheets}" becomes the literal "Sheet ", the variable
    // sheet and the literal " of 8", where the value has merged into the literal before it.
    Fast::Entries resolved;
    for (const Fast::sFormatEntry& entry : parsed) {
        Fast::sFormatEntry next = entry;
        if (entry.kind == Fast::sFormatEntry::Variable) {
            const auto value = initial.find(entry.text);
            if (value != initial.end())
                next = {Fast::sFormatEntry::Literal, value->second};
        }
        if (next.kind == Fast::sFormatEntry::Literal && !resolved.empty() &&
            resolved.back().kind == Fast::sFormatEntry::Literal)
            resolved.back().text += next.text;
        else
            resolved.push_back(std::move(next));
    }
    return resolved;
}

} // namespace

Fast::Entries Fast::parseFormat(const std::string& format)
{
    Entries entries;
    std::string_view rest(format);
    // Each turn consumes the text up to and including one closing bracket, so the entries come out
    // in reading order. A negative position ends the loop.
    for (auto pair = GeneralParser::findInnermostBracketPair(rest, kFigureBrackets); pair.first >= 0;
         pair = GeneralParser::findInnermostBracketPair(rest, kFigureBrackets)) {
        const auto [opening, closing] = pair;
        if (opening > 0)
            entries.push_back({sFormatEntry::Literal, std::string(rest.substr(0, opening))});
        // White space around a name does not count: "{ sheet }" and "{sheet}" are the same
        // variable. An empty pair adds no entry.
        const std::string_view name = trimmed(rest.substr(opening + 1, closing - opening - 1));
        if (!name.empty())
            entries.push_back({sFormatEntry::Variable, std::string(name)});
        rest.remove_prefix(closing + 1);
    }
    // A tail of white space alone is dropped, while white space before or between variables is
    // kept as a literal.
    if (!trimmed(rest).empty())
        entries.push_back({sFormatEntry::Literal, std::string(rest)});
    return entries;
}

Fast::Fast(const std::string& format, const TextVariables& initial)
{
    Entries entries = parseFormat(format);
    if (!initial.empty())
        entries = resolve(entries, initial);
    for (const sFormatEntry& entry : entries)
        if (entry.kind == sFormatEntry::Variable)
            m_names.insert(entry.text);
    m_entries = std::make_shared<const Entries>(std::move(entries));
    m_values.max_load_factor(1);
    m_names.max_load_factor(1);
}

ITextFormatterPtr Fast::clone() const
{
    return std::make_shared<Fast>(*this);
}

void Fast::setVariable(const std::string& name, const std::string& value)
{
    // Names that are not in the template, or that were fixed by an initial value, are ignored and
    // leave the stored text current.
    if (m_names.count(name) == 0)
        return;
    m_values[name] = value;
    m_dirty = true;
}

const std::string& Fast::text()
{
    if (!m_dirty)
        return m_result;
    m_result.clear();
    m_result.reserve(kResultCapacity);
    for (const sFormatEntry& entry : *m_entries) {
        if (entry.kind == sFormatEntry::Literal) {
            m_result += entry.text;
            continue;
        }
        // A variable without a value yet shows as its trimmed name in braces, so it stays visible
        // in the text.
        const auto value = m_values.find(entry.text);
        if (value != m_values.end())
            m_result += value->second;
        else
            m_result.append("{").append(entry.text).append("}");
    }
    m_dirty = false;
    return m_result;
}

bool Fast::isValid() const
{
    const Entries& entries = *m_entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].text.empty())
            return false;
        // Two literals in a row count as invalid, as does an entry with empty text.
        if (i > 0 && entries[i].kind == sFormatEntry::Literal && entries[i - 1].kind == sFormatEntry::Literal)
            return false;
    }
    return true;
}

} // namespace pdf::imposition::tf

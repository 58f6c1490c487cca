/*
 * A text formatter that keeps its parsed template apart from the variable values. Clones share the
 * entries, but each has its own values, names and result text, so setting a variable in one does
 * not affect another.
 */
#pragma once

#include "PDF/Imposition/TextFormatter/ITextFormatter.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace pdf::imposition::tf {

class Fast : public ITextFormatter
{
public:
    Fast(const std::string& format, const TextVariables& initial);

    ITextFormatterPtr clone() const override;
    void setVariable(const std::string& name, const std::string& value) override;
    const std::string& text() override;
    const std::unordered_set<std::string>& variables() const override { return m_names; }
    bool isValid() const override;

    struct sFormatEntry
    {
        enum Kind : std::int32_t { Literal = 0, Variable = 1 };
        std::int32_t kind;
        std::string text; // the literal text or the variable's name
    };
    using Entries = std::vector<sFormatEntry>;

    static Entries parseFormat(const std::string& format);

private:
    std::shared_ptr<const Entries> m_entries; // shared by all clones, never changed
    std::unordered_map<std::string, std::string> m_values;
    // The names left open after the initial values were applied; setVariable accepts no others.
    std::unordered_set<std::string> m_names;
    std::string m_result;
    // Starts true so that the first call of text builds the result.
    bool m_dirty = true;
};

} // namespace pdf::imposition::tf

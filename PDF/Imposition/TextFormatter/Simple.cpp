/*
 * Formats a text by replacing placeholders directly in the stored string, so a replaced name
 * cannot be set again.
 */
#include "PDF/Imposition/TextFormatter/Simple.h"

namespace pdf::imposition::tf {

Simple::Simple(const std::string& format, const TextVariables& initial)
    : m_text(format)
{
    // The map yields names in sorted order, so a value "{b}" given for a is itself replaced when b
    // follows.
    for (const auto& [name, value] : initial)
        setVariable(name, value);
}

ITextFormatterPtr Simple::clone() const
{
    return std::make_shared<Simple>(m_text, TextVariables());
}

void Simple::setVariable(const std::string& name, const std::string& value)
{
    const std::string placeholder = "{" + name + "}";
    // One pass: a value holding the placeholder is not replaced again.
    for (std::size_t pos = m_text.find(placeholder); pos != std::string::npos;
         pos = m_text.find(placeholder, pos + value.size()))
        m_text.replace(pos, placeholder.size(), value);
}

} // namespace pdf::imposition::tf

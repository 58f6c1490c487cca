#pragma once

#include "PDF/Imposition/TextFormatter/ITextFormatter.h"

namespace pdf::imposition::tf {

// Edits the text in place: each setVariable replaces "{name}" for good.
class Simple : public ITextFormatter
{
public:
    Simple(const std::string& format, const TextVariables& initial);

    ITextFormatterPtr clone() const override;
    void setVariable(const std::string& name, const std::string& value) override;
    const std::string& text() override { return m_text; }
    const std::unordered_set<std::string>& variables() const override { return m_names; }
    bool isValid() const override { return true; }

private:
    std::string m_text;
    std::unordered_set<std::string> m_names; // stays empty
};

} // namespace pdf::imposition::tf

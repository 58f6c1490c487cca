#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_set>

namespace pdf::imposition {

class ITextFormatter;
using ITextFormatterPtr = std::shared_ptr<ITextFormatter>;
using TextVariables = std::map<std::string, std::string>;

// A mark text template with variable names in braces, such as "Sheet {sheet} of {sheets}".
// Job-wide values are given at creation, the sheet's values later through setVariable.
class ITextFormatter
{
public:
    virtual ~ITextFormatter();

    virtual ITextFormatterPtr clone() const = 0;
    virtual void setVariable(const std::string& name, const std::string& value) = 0;
    // Valid until the next call of text or the end of the formatter.
    virtual const std::string& text() = 0;
    // The names that can still be set.
    virtual const std::unordered_set<std::string>& variables() const = 0;
    virtual bool isValid() const = 0;
};

// The template is parsed once; clones share the parsed entries.
ITextFormatterPtr makeTextFormatter(const std::string& format, const TextVariables& initial);
ITextFormatterPtr makeTextFormatter_Fast(const std::string& format, const TextVariables& initial);
// Replaces "{name}" in place, one variable at a time.
ITextFormatterPtr makeTextFormatter_Simple(const std::string& format, const TextVariables& initial);

} // namespace pdf::imposition

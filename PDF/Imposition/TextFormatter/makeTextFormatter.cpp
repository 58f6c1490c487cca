/*
 * Provides the factory functions that create text formatters behind their common interface. The
 * general one delegates to the fast variant, so callers that need in-place replacement must ask
 * for the simple one by name.
 */
#include "PDF/Imposition/TextFormatter/Fast.h"
#include "PDF/Imposition/TextFormatter/ITextFormatter.h"
#include "PDF/Imposition/TextFormatter/Simple.h"

namespace pdf::imposition {

// Defined here because the interface header only declares it.
ITextFormatter::~ITextFormatter() = default;

ITextFormatterPtr makeTextFormatter(const std::string& format, const TextVariables& initial)
{
    return makeTextFormatter_Fast(format, initial);
}

ITextFormatterPtr makeTextFormatter_Fast(const std::string& format, const TextVariables& initial)
{
    return std::make_shared<tf::Fast>(format, initial);
}

ITextFormatterPtr makeTextFormatter_Simple(const std::string& format, const TextVariables& initial)
{
    return std::make_shared<tf::Simple>(format, initial);
}

} // namespace pdf::imposition

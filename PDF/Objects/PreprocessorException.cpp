/*
 * Carries a failed item's status and QString message; the base class keeps a std::string copy for
 * what().
 */
#include "PDF/Objects/PreprocessorException.h"

namespace pdf::preprocessor {

preprocessor_exception::preprocessor_exception(std::int32_t status, const QString& message)
    : std::runtime_error(message.toStdString())
    , m_status(status)
    , m_message(message)
{
}

} // namespace pdf::preprocessor

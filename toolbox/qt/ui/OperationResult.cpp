/*
 * Constructs the two outcomes: the default one keeps code -1 and ok true, the other sets ok to
 * false whatever its code.
 */
#include "toolbox/qt/ui/OperationResult.h"

namespace toolbox::qt::ui {

OperationResult::OperationResult() = default;

OperationResult::OperationResult(int code, const QString& title, const QString& description, const QString& url)
    : m_code(code)
    , m_ok(false)
    , m_title(title)
    , m_description(description)
    , m_url(url)
{
}

} // namespace toolbox::qt::ui

#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>

namespace pdf::preprocessor {

// A preprocessor item that cannot be applied. The status is on the preflight
// scale (2 warning, 3 error); the message is translated and starts with the
// item's label.
class preprocessor_exception : public std::runtime_error
{
public:
    preprocessor_exception(std::int32_t status, const QString& message);

    std::int32_t status() const { return m_status; }
    const QString& message() const { return m_message; }

private:
    std::int32_t m_status;
    QString m_message;
};

} // namespace pdf::preprocessor

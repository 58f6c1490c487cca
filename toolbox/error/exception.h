#pragma once

#include <stdexcept>

namespace toolbox::error {

// The program's own exception. The fatal flag tells the event dispatch of the
// application whether the failure leaves the process in a usable state.
class exception : public std::runtime_error
{
public:
    exception(const char* message, bool fatal);
    ~exception() override;

    bool isFatal() const { return m_fatal; }

private:
    bool m_fatal;
};

} // namespace toolbox::error

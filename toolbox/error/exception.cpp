/*
 * Stores the message through std::runtime_error, which copies it, and the fatal flag.
 */
#include "toolbox/error/exception.h"

namespace toolbox::error {

exception::exception(const char* message, bool fatal)
    : std::runtime_error(message)
    , m_fatal(fatal)
{
}

exception::~exception() = default;

} // namespace toolbox::error

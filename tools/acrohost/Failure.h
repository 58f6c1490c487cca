#pragma once

#include <stdexcept>

namespace acrohost {

// A failure the host finds itself. The table function that meets it turns it
// into a host raise of its table's system, as it does with MuPDF's errors.
class Failure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace acrohost

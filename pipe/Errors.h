#pragma once

#include <stdexcept>
#include <string>

namespace fvpipe {

// A failure of the server half while waiting for, accepting or reading its connection.
class network_error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The normal end of a serving run: the application asked to close, closed its
// end or terminated.
class client_exited : public network_error
{
public:
    client_exited()
        : network_error("")
    {
    }
};

// The application could not be launched, or the listening socket not set up.
class server_linking_failed : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace fvpipe

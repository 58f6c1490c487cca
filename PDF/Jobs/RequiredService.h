#pragma once

#include <memory>
#include <stdexcept>

namespace pdf {

// A service the registry handed out; std::logic_error when the registry is not running.
template <typename Service>
std::shared_ptr<Service> required(std::shared_ptr<Service> service)
{
    if (!service)
        throw std::logic_error("The PDF services are not running.");
    return service;
}

} // namespace pdf

/*
 * Gets a code for the error text and throws it as ASException.
 */
#include "tools/acrohost/Raise.h"

#include "tools/acrohost/HostState.h"

namespace acrohost {

void raise(ASInt32 system, const std::string& text)
{
    throw ASException(hostState().errors.codeFor(system, text));
}

} // namespace acrohost

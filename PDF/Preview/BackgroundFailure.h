#pragma once

#include "toolbox/error/event.h"

#include <QString>

namespace pdf {

// Background steps of this layer catch every exception and go on. Called inside a
// catch block, this reports the exception in flight at `where`: a standard
// exception as a warning with its text, anything else as "Unknown fatal error".
// Returns the text that names the failure.
QString reportBackgroundFailure(const toolbox::error::caller& where);

} // namespace pdf

#pragma once

#include <QString>

namespace declarative {

// An error event of `app`, located at the named function as the log shows it.
// `type` holds the bits of toolbox::error::event.
void reportFrom(const char* signature, const QString& message, const char* description, int type);

} // namespace declarative

/*
 * Lets GoogleTest print a translation table readably, by a PrintTo overload in the table's own
 * namespace.
 */
#pragma once

#include "UserInterface/Translation/TranslationData.h"

#include <ostream>

namespace utils::translate {

// Failure messages show the whole translation, one message a line.
inline void PrintTo(const tsdata& data, std::ostream* out)
{
    // A context without messages prints nothing, not even its name.
    for (auto context = data.cbegin(); context != data.cend(); ++context) {
        for (auto message = context->cbegin(); message != context->cend(); ++message) {
            *out << "\n  [" << context.key().toStdString() << "] \"" << message.key().source.toStdString() << "\"";
            // The disambiguation is optional, so empty parentheses are avoided.
            if (!message.key().comment.isEmpty())
                *out << " (" << message.key().comment.toStdString() << ")";
            *out << " -> \"" << message->translation.toStdString() << "\"" << (message->ok ? "" : " unfinished");
        }
    }
}

} // namespace utils::translate

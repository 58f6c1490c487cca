/*
 * Passes an error to toolbox::error::report, adding the id of the calling thread, so it must run
 * where the failure happened.
 */
#include "UserInterface/ReportFrom.h"

#include "toolbox/error/event.h"

#include <thread>

namespace declarative {

void reportFrom(const char* signature, const QString& message, const char* description, int type)
{
    toolbox::error::report(message.toStdString(), description,
                           toolbox::error::caller(signature, std::this_thread::get_id()), type);
}

} // namespace declarative

/*
 * Turns a stored exception into one error event by throwing it again and letting the order of the
 * catch clauses sort it, from the program's own type to anything at all. The pointer must hold an
 * exception, as rethrow_exception requires.
 */
#include "application/Shell/CaughtException.h"

#include "toolbox/error/event.h"
#include "toolbox/error/exception.h"

using toolbox::error::event;

void reportCaughtException(const std::exception_ptr& failure, const char* signature, eOwnException rule)
{
    const toolbox::error::caller where(signature, std::this_thread::get_id());
    try {
        std::rethrow_exception(failure);
    } catch (const toolbox::error::exception& own) {
        // Under FatalFlagDecides, an exception whose flag is off is only shown.
        const bool fatal = rule == eOwnException::AlwaysFatal || own.isFatal();
        toolbox::error::report(own.what(), own.what(), where, fatal ? event::fatal : event::show);
    } catch (const std::exception& standard) {
        toolbox::error::report(standard.what(), standard.what(), where, event::show | event::fatal);
    } catch (...) {
        toolbox::error::report("Unknown fatal error", "An uncaught exception", where, event::show | event::fatal);
    }
}

/*
 * Rethrows the exception in flight to sort it by type, hands it to the error reporter and returns
 * its text.
 */
#include "PDF/Preview/BackgroundFailure.h"

#include <exception>

namespace pdf {

QString reportBackgroundFailure(const toolbox::error::caller& where)
{
    try {
        // With no exception being handled, a bare throw ends the program through `std::terminate`.
        throw;
    } catch (const std::exception& failure) {
        toolbox::error::report(failure.what(), failure.what(), where, toolbox::error::event::warning);
        return QString::fromUtf8(failure.what());
    } catch (...) {
        static const char* const unknown = "Unknown fatal error";
        toolbox::error::report(unknown, "An uncaught exception", where,
                               toolbox::error::event::show | toolbox::error::event::fatal);
        return QString::fromLatin1(unknown);
    }
}

} // namespace pdf

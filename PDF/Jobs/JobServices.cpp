#include "PDF/Jobs/JobServices.h"

#include "PDF/Objects/ServiceHooks.h"

namespace pdf {

void registerJobServices()
{
    [[maybe_unused]] auto& hooks = ServiceHooks::instance();
}

} // namespace pdf

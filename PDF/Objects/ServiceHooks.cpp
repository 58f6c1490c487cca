#include "PDF/Objects/ServiceHooks.h"

namespace pdf {

ServiceHooks& ServiceHooks::instance()
{
    static ServiceHooks hooks;
    return hooks;
}

} // namespace pdf

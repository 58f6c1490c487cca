/*
 * Lets a host enumeration drive a std::function, which must outlive the enumeration call.
 */
#include "plugin/AcrobatAPI/Enumeration.h"

#include <functional>

namespace acrobat::aux {

ASBool enumerateCosObjWithStdFunction(CosObj obj, CosObj value, void* clientData)
{
    (*static_cast<const std::function<void(CosObj, CosObj)>*>(clientData))(obj, value);
    return true;
}

} // namespace acrobat::aux

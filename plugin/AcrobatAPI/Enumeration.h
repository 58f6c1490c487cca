#pragma once

#include "plugin/sdk/CosTypes.h"

namespace acrobat::aux {

// A host enumeration callback that calls the std::function<void(CosObj, CosObj)>
// given as client data with both objects and always goes on.
ASBool enumerateCosObjWithStdFunction(CosObj obj, CosObj value, void* clientData);

} // namespace acrobat::aux

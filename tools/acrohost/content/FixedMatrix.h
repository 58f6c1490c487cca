#pragma once

#include "PDF/Types/Transform2D.h"
#include "plugin/sdk/ASTypes.h"

namespace acrohost {

// The matrix a plug-in gives in fixed point, as the host keeps matrices.
inline pdf::Transform2D fromFixed(const ASFixedMatrix& m)
{
    return pdf::Transform2D(ASFixedToFloat(m.a), ASFixedToFloat(m.b), ASFixedToFloat(m.c), ASFixedToFloat(m.d),
                            ASFixedToFloat(m.h), ASFixedToFloat(m.v));
}

} // namespace acrohost

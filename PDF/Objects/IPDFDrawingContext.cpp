/*
 * Fixes a surface's size at construction, so that an implementation adds only the drawing itself.
 */
#include "PDF/Objects/IPDFDrawingContext.h"

namespace pdf {

IPDFDrawingContext::IPDFDrawingContext(const SizeTemplate<int>& size)
    : m_size(size)
{
}

IPDFDrawingContext::~IPDFDrawingContext() = default;

SizeTemplate<int> IPDFDrawingContext::getSize() const
{
    return m_size;
}

} // namespace pdf

#pragma once

#include "plugin/sdk/CosTypes.h"
#include "plugin/sdk/PDTypes.h"

typedef struct pdf_obj pdf_obj;

namespace acrohost {

class HostDocument;

// A newly acquired page of document; it holds the document open until released.
PDPage acquirePage(HostDocument& document, pdf_obj* pageObject);

// The page's dictionary, and the resources it uses (inherited from the page
// tree when it has none itself; the null object when there are none), as
// they stand: an edited content not yet written is not in them.
CosObj pageCosObj(PDPage page);
CosObj pageCosResources(PDPage page);

} // namespace acrohost

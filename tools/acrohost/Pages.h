#pragma once

#include "plugin/sdk/PDTypes.h"

typedef struct pdf_obj pdf_obj;

namespace acrohost {

class HostDocument;

// A newly acquired page of document; it holds the document open until released.
PDPage acquirePage(HostDocument& document, pdf_obj* pageObject);

} // namespace acrohost

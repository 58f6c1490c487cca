#pragma once

// PDMetadata: a document's XMP metadata.

#include "plugin/sdk/PDTypes.h"

#define PDMETADATA_PROCS(P) P(ASText, PDDocGetXAPMetadata, (PDDoc doc))

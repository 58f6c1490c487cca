#pragma once

// PagePDEContent: the editable content of a page.

#include "plugin/sdk/PDETypes.h"
#include "plugin/sdk/PDTypes.h"

#define PAGEPDECONTENT_PROCS(P)                                                                                      \
    P(PDEContent, PDPageAcquirePDEContent, (PDPage page, ASExtension self))                                          \
    P(ASBool, PDPageReleasePDEContent, (PDPage page, ASExtension self))

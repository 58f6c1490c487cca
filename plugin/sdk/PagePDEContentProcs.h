#pragma once

// PagePDEContent: the editable content of a page. PDPageSetPDEContent makes
// the acquired content, as edited, the page's own; the host writes it into the
// page when the document is read or saved.

#include "plugin/sdk/PDETypes.h"
#include "plugin/sdk/PDTypes.h"

#define PAGEPDECONTENT_PROCS(P)                                                                                        \
    P(PDEContent, PDPageAcquirePDEContent, (PDPage page, ASExtension self))                                            \
    P(ASBool, PDPageReleasePDEContent, (PDPage page, ASExtension self))                                                \
    P(void, PDPageSetPDEContent, (PDPage page, ASExtension self))

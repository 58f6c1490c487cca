#pragma once

// PDSysFont: the fonts the system offers.

#include "plugin/sdk/PDETypes.h"

typedef struct PDSysFontRec_* PDSysFont;

#define PDSYSFONT_PROCS(P)                                                                                             \
    P(PDSysFont, PDFindSysFont, (PDEFontAttrs * attrs, ASUns32 attrsSize, ASUns32 flags))                              \
    P(void, PDSysFontGetAttrs, (PDSysFont sysFont, PDEFontAttrs * attrs, ASUns32 attrsSize))

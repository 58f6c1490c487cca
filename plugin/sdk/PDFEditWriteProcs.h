#pragma once

// PDFEditWrite: new page content, paths with their graphic state, colour
// spaces, fonts, and writing a content out as Cos objects.

#include "plugin/sdk/PDSysFontProcs.h"

#define PDFEDITWRITE_PROCS(P)                                                                                        \
    P(PDEContent, PDEContentCreate, ())                                                                              \
    P(void, PDEContentAddElem, (PDEContent content, ASInt32 addAfterIndex, PDEElement element))                      \
    P(void, PDEContentToCosObj,                                                                                      \
      (PDEContent content, ASUns32 flags, const PDEContentAttrs* attrs, ASUns32 attrsSize, CosDoc doc,              \
       const PDEFilterArray* filters, CosObj* contents, CosObj* resources))                                          \
    P(PDEPath, PDEPathCreate, ())                                                                                    \
    P(void, PDEPathSetPaintOp, (PDEPath path, PDEPathOpFlags op))                                                    \
    P(void, PDEPathAddSegment,                                                                                       \
      (PDEPath path, PDEPathElementType segType, ASFixed x1, ASFixed y1, ASFixed x2, ASFixed y2, ASFixed x3,         \
       ASFixed y3))                                                                                                  \
    P(void, PDEPathSetData, (PDEPath path, const ASInt32* data, ASUns32 dataSize))                                   \
    P(void, PDEElementSetGState, (PDEElement element, const PDEGraphicState* state, ASUns32 stateSize))              \
    P(PDEColorSpace, PDEColorSpaceCreateFromName, (ASAtom family))                                                   \
    P(PDEColorSpace, PDEColorSpaceCreateFromCosObj, (const CosObj* space))                                           \
    P(PDEFont, PDEFontCreateFromSysFont, (PDSysFont sysFont, ASUns32 flags))

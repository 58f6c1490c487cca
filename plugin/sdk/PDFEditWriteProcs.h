#pragma once

// PDFEditWrite: new page content, paths with their graphic state, forms,
// clips, images, extended graphic states, colour spaces, fonts, and writing a
// content out as Cos objects.
//
// PDEImageCreate takes raw samples (flags 0, no stream): rows from the top,
// the colour space's components per pixel at 8 bits, and one DCTDecode
// filter whose parameters (a dictionary in the document the image goes to)
// may give the JPEG quality as "QFactor". The image XObject exists in that
// document as soon as the call returns.

#include "plugin/sdk/PDSysFontProcs.h"

#define PDFEDITWRITE_PROCS(P)                                                                                          \
    P(PDEContent, PDEContentCreate, ())                                                                                \
    P(void, PDEContentAddElem, (PDEContent content, ASInt32 addAfterIndex, PDEElement element))                        \
    P(void, PDEContentToCosObj,                                                                                        \
      (PDEContent content, ASUns32 flags, const PDEContentAttrs* attrs, ASUns32 attrsSize, CosDoc doc,                 \
       const PDEFilterArray* filters, CosObj* contents, CosObj* resources))                                            \
    P(PDEPath, PDEPathCreate, ())                                                                                      \
    P(void, PDEPathSetPaintOp, (PDEPath path, PDEPathOpFlags op))                                                      \
    P(void, PDEPathAddSegment,                                                                                         \
      (PDEPath path, PDEPathElementType segType, ASFixed x1, ASFixed y1, ASFixed x2, ASFixed y2, ASFixed x3,           \
       ASFixed y3))                                                                                                    \
    P(void, PDEPathSetData, (PDEPath path, const ASInt32* data, ASUns32 dataSize))                                     \
    P(void, PDEElementSetGState, (PDEElement element, const PDEGraphicState* state, ASUns32 stateSize))                \
    P(PDEColorSpace, PDEColorSpaceCreateFromName, (ASAtom family))                                                     \
    P(PDEColorSpace, PDEColorSpaceCreateFromCosObj, (const CosObj* space))                                             \
    P(PDEFont, PDEFontCreateFromSysFont, (PDSysFont sysFont, ASUns32 flags))                                           \
    P(PDEForm, PDEFormCreateFromCosObjEx,                                                                              \
      (const CosObj* xObject, const CosObj* resources, const ASDoubleMatrix* matrix))                                  \
    P(PDEClip, PDEClipCreate, ())                                                                                      \
    P(void, PDEClipAddElem, (PDEClip clip, ASInt32 addAfterIndex, PDEElement element))                                 \
    P(void, PDEElementSetClip, (PDEElement element, PDEClip clip))                                                     \
    P(void, PDEElementSetMatrix, (PDEElement element, const ASFixedMatrix* matrix))                                    \
    P(PDEExtGState, PDEExtGStateCreateNew, (CosDoc doc))                                                               \
    P(void, PDEExtGStateSetOPFill, (PDEExtGState extGState, ASBool overprint))                                         \
    P(void, PDEExtGStateSetOPStroke, (PDEExtGState extGState, ASBool overprint))                                       \
    P(void, PDEExtGStateSetOPM, (PDEExtGState extGState, ASInt32 mode))                                                \
    P(PDEImage, PDEImageCreate,                                                                                        \
      (const PDEImageAttrs* attrs, ASUns32 attrsSize, const ASFixedMatrix* matrix, ASUns32 flags,                      \
       PDEColorSpace colorSpace, const PDEColorValueRec* colorValue, const PDEFilterArray* filters, ASStm dataStm,     \
       const ASUns8* data, ASUns32 encodedLen))

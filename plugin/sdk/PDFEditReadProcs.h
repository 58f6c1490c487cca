/*
 * Lists the calls that parse page content into elements and read them back. A walk starts at
 * PDEContentCreateFromCosObj, runs over the element indices from 0 to the count less one, and asks
 * PDEObjectGetType what it met. Forms, containers and groups hold contents of their own, so the
 * walk recurses through their GetContent calls.
 */
#pragma once

// PDFEditRead: reading page content, its elements and their records, and
// what a colour space is.

#include "plugin/sdk/PDETypes.h"

// The element types are all typedefs of PDEObject, so passing a path to PDEImageGetAttrs compiles;
// test the type first. That call also takes the size of the caller's record, 52 for PDEImageAttrs.
// Boxes come in 16.16 fixed point: a width of 612 points reads as 40108032. CosObj values go by
// pointer in the content and image calls, unlike in the Cos table.
#define PDFEDITREAD_PROCS(P)                                                                                           \
    P(PDEType, PDEObjectGetType, (PDEObject object))                                                                   \
    P(void, PDEAcquire, (PDEObject object))                                                                            \
    P(void, PDERelease, (PDEObject object))                                                                            \
    P(PDEContent, PDEContentCreateFromCosObj, (const CosObj* contents, const CosObj* resources))                       \
    P(ASInt32, PDEContentGetNumElems, (PDEContent content))                                                            \
    P(PDEElement, PDEContentGetElem, (PDEContent content, ASInt32 index))                                              \
    P(void, PDEElementGetBBox, (PDEElement element, ASFixedRect * bbox))                                               \
    P(void, PDEImageGetAttrs, (PDEImage image, PDEImageAttrs * attrs, ASUns32 attrsSize))                              \
    P(PDEContent, PDEFormGetContent, (PDEForm form))                                                                   \
    P(ASInt32, PDEClipGetNumElems, (PDEClip clip))                                                                     \
    P(PDEElement, PDEClipGetElem, (PDEClip clip, ASInt32 index))                                                       \
    P(PDEContent, PDEContainerGetContent, (PDEContainer container))                                                    \
    P(PDEContent, PDEGroupGetContent, (PDEGroup group))                                                                \
    P(ASAtom, PDEColorSpaceGetName, (PDEColorSpace space))                                                             \
    P(ASInt32, PDEColorSpaceGetNumComps, (PDEColorSpace space))                                                        \
    P(CosObj, PDEColorSpaceGetCosObj, (PDEColorSpace space))                                                           \
    P(void, PDEImageGetCosObj, (PDEImage image, CosObj * cosObj))

#pragma once

// PDModel: documents, their pages, files and permissions, and optional content.
//
// PDOCContextSetOCGStates sets the groups of a list ended by a null entry to
// the states at the same places.

#include "plugin/sdk/CosTypes.h"
#include "plugin/sdk/PDTypes.h"

// PDPageDrawContentsToMemory draws a page's content, never its annotations,
// into buffer, which covers destRect in pixels: rows from the bottom up, each
// padded to a multiple of 4 bytes. matrix maps the page's user space to pixel
// space, y up. Without a buffer it answers the bytes the drawing needs; with
// one at least that large it draws and answers the same. The cabinet's
// booleans: "DoLazyErase" draws over what the buffer holds (else over white),
// "SwapComponents" orders each pixel blue, green, red. The host draws
// "DeviceRGB" at 8 bits, always smoothed, with the optional content the
// document shows; it refuses other choices (a colour space object, draw flags,
// alpha, an optional-content context, an update rectangle, a progress monitor).
#define PDMODEL_PROCS(P)                                                                                               \
    P(PDDoc, PDDocCreate, ())                                                                                          \
    P(PDDoc, PDDocOpen, (ASPathName fileName, ASFileSys fileSys, PDAuthProc authProc, ASBool doRepair))                \
    P(void, PDDocAcquire, (PDDoc doc))                                                                                 \
    P(void, PDDocRelease, (PDDoc doc))                                                                                 \
    P(void, PDDocClose, (PDDoc doc))                                                                                   \
    P(PDPageNumber, PDDocGetNumPages, (PDDoc doc))                                                                     \
    P(PDPage, PDDocAcquirePage, (PDDoc doc, PDPageNumber pageNum))                                                     \
    P(PDPage, PDDocCreatePage, (PDDoc doc, PDPageNumber afterPageNum, ASFixedRect mediaBox))                           \
    P(void, PDDocInsertPages,                                                                                          \
      (PDDoc doc, PDPageNumber mergeAfterThisPage, PDDoc sourceDoc, PDPageNumber startPage, PDPageNumber numPages,     \
       PDSmallFlagBits insertFlags, ProgressMonitor progMon, void* progMonClientData, CancelProc cancelProc,           \
       void* cancelProcClientData))                                                                                    \
    P(void, PDDocDeletePages,                                                                                          \
      (PDDoc doc, PDPageNumber firstPage, PDPageNumber lastPage, ProgressMonitor progMon, void* progMonClientData))    \
    P(ASFile, PDDocGetFile, (PDDoc doc))                                                                               \
    P(CosDoc, PDDocGetCosDoc, (PDDoc doc))                                                                             \
    P(PDPermReqStatus, PDDocPermRequest, (PDDoc doc, PDPermReqObj obj, PDPermReqOpr opr, void* authData))              \
    P(void, PDDocGetInfoASText, (PDDoc doc, ASText key, ASText value))                                                 \
    P(void, PDPageAcquire, (PDPage page))                                                                              \
    P(void, PDPageRelease, (PDPage page))                                                                              \
    P(PDDoc, PDPageGetDoc, (PDPage page))                                                                              \
    P(PDPageNumber, PDPageGetNumber, (PDPage page))                                                                    \
    P(void, PDPageGetBox, (PDPage page, ASAtom boxName, ASFixedRect * box))                                            \
    P(void, PDPageSetBox, (PDPage page, ASAtom boxName, ASFixedRect box))                                              \
    P(PDRotate, PDPageGetRotate, (PDPage page))                                                                        \
    P(void, PDPageSetRotate, (PDPage page, PDRotate angle))                                                            \
    P(CosObj, PDPageGetCosObj, (PDPage page))                                                                          \
    P(CosObj, PDPageGetCosResources, (PDPage page))                                                                    \
    P(ASInt32, PDPageDrawContentsToMemory,                                                                             \
      (PDPage page, CosObj colorSpace, ASAtom colorSpaceName, ASUns32 drawFlags, ASBool alpha,                         \
       ASInt32 bitsPerComponent, ASCab options, ASUns32 ocFlags, void* ocContext, const ASRealMatrix* matrix,          \
       const ASRealRect* destRect, const ASRealRect* updateRect, char* buffer, ASUns32 bufferSize,                     \
       ProgressMonitor progressMonitor))                                                                               \
    P(void, PDPageNotifyContentsDidChange, (PDPage page))                                                              \
    P(PDOCContext, PDDocGetOCContext, (PDDoc doc))                                                                     \
    P(PDOCG, PDOCGGetFromCosObj, (CosObj group))                                                                       \
    P(void, PDOCContextSetOCGStates, (PDOCContext context, const PDOCG* groups, const ASBool* states))

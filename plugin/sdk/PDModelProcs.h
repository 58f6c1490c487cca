#pragma once

// PDModel: documents, their pages, files and permissions.

#include "plugin/sdk/CosTypes.h"
#include "plugin/sdk/PDTypes.h"

#define PDMODEL_PROCS(P)                                                                                             \
    P(PDDoc, PDDocCreate, ())                                                                                        \
    P(PDDoc, PDDocOpen, (ASPathName fileName, ASFileSys fileSys, PDAuthProc authProc, ASBool doRepair))              \
    P(void, PDDocAcquire, (PDDoc doc))                                                                               \
    P(void, PDDocRelease, (PDDoc doc))                                                                               \
    P(void, PDDocClose, (PDDoc doc))                                                                                 \
    P(PDPageNumber, PDDocGetNumPages, (PDDoc doc))                                                                   \
    P(PDPage, PDDocAcquirePage, (PDDoc doc, PDPageNumber pageNum))                                                   \
    P(PDPage, PDDocCreatePage, (PDDoc doc, PDPageNumber afterPageNum, ASFixedRect mediaBox))                         \
    P(void, PDDocInsertPages,                                                                                        \
      (PDDoc doc, PDPageNumber mergeAfterThisPage, PDDoc sourceDoc, PDPageNumber startPage,                          \
       PDPageNumber numPages, PDSmallFlagBits insertFlags, ProgressMonitor progMon, void* progMonClientData,         \
       CancelProc cancelProc, void* cancelProcClientData))                                                           \
    P(void, PDDocDeletePages,                                                                                        \
      (PDDoc doc, PDPageNumber firstPage, PDPageNumber lastPage, ProgressMonitor progMon,                            \
       void* progMonClientData))                                                                                     \
    P(ASFile, PDDocGetFile, (PDDoc doc))                                                                             \
    P(CosDoc, PDDocGetCosDoc, (PDDoc doc))                                                                           \
    P(PDPermReqStatus, PDDocPermRequest, (PDDoc doc, PDPermReqObj obj, PDPermReqOpr opr, void* authData))            \
    P(void, PDDocGetInfoASText, (PDDoc doc, ASText key, ASText value))                                               \
    P(void, PDPageAcquire, (PDPage page))                                                                            \
    P(void, PDPageRelease, (PDPage page))                                                                            \
    P(PDDoc, PDPageGetDoc, (PDPage page))                                                                            \
    P(PDPageNumber, PDPageGetNumber, (PDPage page))                                                                  \
    P(void, PDPageGetBox, (PDPage page, ASAtom boxName, ASFixedRect* box))                                           \
    P(void, PDPageSetBox, (PDPage page, ASAtom boxName, ASFixedRect box))                                            \
    P(PDRotate, PDPageGetRotate, (PDPage page))                                                                      \
    P(void, PDPageSetRotate, (PDPage page, PDRotate angle))                                                          \
    P(CosObj, PDPageGetCosObj, (PDPage page))                                                                        \
    P(CosObj, PDPageGetCosResources, (PDPage page))

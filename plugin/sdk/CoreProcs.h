/*
 * Lists the host services the other tables rely on: interned names, callbacks, error handling and
 * the release of host memory. HFT.h makes one member of CoreHFT from each entry, in this order,
 * and the host supplies the table as an untyped pointer, so a moved entry would still compile but
 * call the wrong function.
 */
#pragma once

// Core: atoms, callbacks, exception frames, error texts, host memory.

#include "plugin/sdk/ASExcept.h"

// ASCallbackCreate takes the procedure as void*, so the compiler cannot check its signature
// against the one the host will call. The body given to ASRunInExceptionFrame returns nothing, so
// its results must travel through bodyData.
#define CORE_PROCS(P)                                                                                                  \
    P(ASAtom, ASAtomFromString, (const char* text))                                                                    \
    P(const char*, ASAtomGetString, (ASAtom atom))                                                                     \
    P(ASCallback, ASCallbackCreate, (ASExtension extension, void* proc))                                               \
    P(void, ASCallbackDestroy, (ASCallback callback))                                                                  \
    P(char*, ASGetErrorString, (ASErrorCode code, char* buffer, ASTArraySize bufferSize))                              \
    P(ASErrorCode, ASGetExceptionErrorCode, ())                                                                        \
    P(void, ASRunInExceptionFrame,                                                                                     \
      (ASFrameBodyProc body, void* bodyData, ASFrameHandlerProc handler, void* handlerData))                           \
    P(void, ASfree, (void* memory))

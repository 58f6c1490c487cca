/*
 * Lists the calls that work on a PDF at object level: they make objects, read their values, edit
 * arrays, dictionaries and streams, and walk or copy whole object graphs. Objects travel by value
 * as 64-bit handles, and code usually asks CosObjGetType before it picks the value or container
 * call that fits. Making an object takes the document it is to live in and whether it is indirect;
 * only an indirect object has an object number, which CosObjGetID reads and CosDocGetObjByID
 * resolves. Stream data crosses into the AcroSupport table, whose ASStmRead and ASStmClose serve
 * the stream that CosStreamOpenStm answers.
 */
#pragma once

// Cos: objects, their values and containers, streams and Cos documents.

#include "plugin/sdk/CosTypes.h"

// Keep // comments out of the list: the backslashes join its lines first, so one would swallow all
// later entries. CosNewInteger holds at most 2147483647, so 3000000000 needs CosNewInteger64;
// CosFixedValue is 16.16 and cannot express 40000, which CosFloatValue can. CosArrayPut replaces
// an element, while insertion and removal shift those behind: after removing index 0 of [A, B, C],
// B is at 0, so a loop that removes should run from the end. The two CosCopy calls answer memory
// to be given back with ASfree. CosObjRelease gives up a handle, but CosObjDestroy removes the
// object from its document.
#define COS_PROCS(P)                                                                                                   \
    P(CosObj, CosObjAcquire, (CosObj obj))                                                                             \
    P(void, CosObjRelease, (CosObj obj))                                                                               \
    P(CosType, CosObjGetType, (CosObj obj))                                                                            \
    P(ASBool, CosObjIsIndirect, (CosObj obj))                                                                          \
    P(ASUns32, CosObjGetID, (CosObj obj))                                                                              \
    P(CosDoc, CosObjGetDoc, (CosObj obj))                                                                              \
    P(ASBool, CosObjEqual, (CosObj obj1, CosObj obj2))                                                                 \
    P(ASBool, CosObjEnum, (CosObj obj, CosObjEnumProc proc, void* clientData))                                         \
    P(CosObj, CosObjCopy, (CosObj srcObj, CosDoc destDoc, ASBool copyIndirect))                                        \
    P(CosObj, CosNewNull, ())                                                                                          \
    P(CosObj, CosNewInteger, (CosDoc doc, ASBool indirect, ASInt32 value))                                             \
    P(CosObj, CosNewInteger64, (CosDoc doc, ASBool indirect, ASInt64 value))                                           \
    P(CosObj, CosNewFloat, (CosDoc doc, ASBool indirect, float value))                                                 \
    P(CosObj, CosNewNameFromString, (CosDoc doc, ASBool indirect, const char* text))                                   \
    P(CosObj, CosNewString, (CosDoc doc, ASBool indirect, const char* bytes, ASTArraySize length))                     \
    P(CosObj, CosNewArray, (CosDoc doc, ASBool indirect, ASTArraySize nElements))                                      \
    P(CosObj, CosNewDict, (CosDoc doc, ASBool indirect, ASTArraySize nEntries))                                        \
    P(CosObj, CosNewStream,                                                                                            \
      (CosDoc doc, ASBool indirect, ASStm stm, CosStreamStartAndCode sourceStart, ASBool sourceHasFilters,             \
       CosObj attributesDict, CosObj encodeParms, CosByteMax sourceLength))                                            \
    P(ASInt32, CosIntegerValue, (CosObj obj))                                                                          \
    P(ASInt64, CosInteger64Value, (CosObj obj))                                                                        \
    P(float, CosFloatValue, (CosObj obj))                                                                              \
    P(ASFixed, CosFixedValue, (CosObj obj))                                                                            \
    P(char*, CosCopyNameStringValue, (CosObj obj, ASTCount * length))                                                  \
    P(char*, CosCopyStringValue, (CosObj obj, ASTCount * length))                                                      \
    P(ASTArraySize, CosArrayLength, (CosObj array))                                                                    \
    P(CosObj, CosArrayGet, (CosObj array, ASTArraySize index))                                                         \
    P(void, CosArrayPut, (CosObj array, ASTArraySize index, CosObj obj))                                               \
    P(void, CosArrayInsert, (CosObj array, ASTArraySize position, CosObj obj))                                         \
    P(void, CosArrayRemoveNth, (CosObj array, ASTArraySize position))                                                  \
    P(CosObj, CosDictGetKeyString, (CosObj dict, const char* key))                                                     \
    P(void, CosDictPutKeyString, (CosObj dict, const char* key, CosObj value))                                         \
    P(void, CosDictRemoveKeyString, (CosObj dict, const char* key))                                                    \
    P(CosObj, CosStreamDict, (CosObj stream))                                                                          \
    P(ASTCount, CosStreamLength, (CosObj stream))                                                                      \
    P(ASStm, CosStreamOpenStm, (CosObj stream, CosStreamOpenMode mode))                                                \
    P(CosObj, CosDocGetObjByID, (CosDoc doc, ASUns32 objNum))                                                          \
    P(CosObj, CosDocGetRoot, (CosDoc doc))                                                                             \
    P(ASBool, CosDocEnumIndirect, (CosDoc doc, CosObjEnumProc proc, void* clientData))                                 \
    P(void, CosObjDestroy, (CosObj obj))

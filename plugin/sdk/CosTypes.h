#pragma once

// The host's PDF object level: Cos objects and Cos documents.

#include "plugin/sdk/ASTypes.h"

// A Cos object: a 64-bit handle passed by value. The handle of the null object
// is 0.
struct CosObj
{
    ASUns64 id;
};

typedef struct CosDocRec_* CosDoc;

typedef ASInt32 CosType;
constexpr CosType CosNull = 0;
constexpr CosType CosInteger = 1;
constexpr CosType CosReal = 2;
constexpr CosType CosBoolean = 3;
constexpr CosType CosName = 4;
constexpr CosType CosString = 5;
constexpr CosType CosDict = 6;
constexpr CosType CosArray = 7;
constexpr CosType CosStream = 8;

// How CosStreamOpenStm presents a stream's data.
typedef ASInt32 CosStreamOpenMode;
constexpr CosStreamOpenMode cosOpenRaw = 0;
constexpr CosStreamOpenMode cosOpenUnfiltered = 1;
constexpr CosStreamOpenMode cosOpenFiltered = 2;

typedef ASInt32 CosStreamStartAndCode;
typedef ASInt32 CosByteMax;

// Called for each entry of an enumeration (a key and its value, an element and
// the null object, an indirect object and the null object); false stops it.
typedef ASBool (*CosObjEnumProc)(CosObj obj, CosObj value, void* clientData);

#pragma once

// Documents and pages of the host's document model.

#include "plugin/sdk/ASTypes.h"

typedef struct PDDocRec_* PDDoc;
typedef struct PDPageRec_* PDPage;
// A document's optional-content context, and one of its groups (layers).
typedef struct PDOCContextRec_* PDOCContext;
typedef struct PDOCGRec_* PDOCG;

// A page number counted from 0.
typedef ASInt32 PDPageNumber;
constexpr PDPageNumber PDBeforeFirstPage = -1;

// A page rotation in degrees.
typedef ASInt16 PDRotate;

typedef ASUns16 PDSmallFlagBits;
constexpr PDSmallFlagBits PDInsertAll = 0x1000;

// Permission requests.
typedef ASInt32 PDPermReqObj;
constexpr PDPermReqObj PDPermReqObjDoc = 1;
constexpr PDPermReqObj PDPermReqObjPage = 2;

typedef ASInt32 PDPermReqOpr;
constexpr PDPermReqOpr PDPermReqOprCopy = 5;

typedef ASInt16 PDPermReqStatus;
constexpr PDPermReqStatus PDPermReqDenied = -1;
constexpr PDPermReqStatus PDPermReqGranted = 0;
constexpr PDPermReqStatus PDPermReqUnknownObject = 1;
constexpr PDPermReqStatus PDPermReqUnknownOperation = 2;

typedef ASBool (*PDAuthProc)(PDDoc doc);
typedef struct ProgressMonitorRec_* ProgressMonitor;
typedef ASBool (*CancelProc)(void* clientData);

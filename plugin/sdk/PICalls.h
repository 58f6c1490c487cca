#pragma once

// The plug-in's side of the host function tables: the tables it has bound and
// a call form named after each host function, so a plug-in writes
// CosObjAcquire(obj) and the call goes through the bound Cos table.

#include "plugin/sdk/HFT.h"

#include <type_traits>

extern const CoreHFT* gCoreHFT;
extern const AcroSupportHFT* gAcroSupportHFT;
extern const ASExtraHFT* gASExtraHFT;
extern const CosHFT* gCosHFT;
extern const PDModelHFT* gPDModelHFT;
extern const PDMetadataHFT* gPDMetadataHFT;
extern const PDFEditReadHFT* gPDFEditReadHFT;
extern const PDFEditWriteHFT* gPDFEditWriteHFT;
extern const PDSysFontHFT* gPDSysFontHFT;
extern const PagePDEContentHFT* gPagePDEContentHFT;
extern const AcroViewHFT* gAcroViewHFT;
extern const PDSReadHFT* gPDSReadHFT;
extern const PDSWriteHFT* gPDSWriteHFT;
extern const PlatformHFT* gPlatformHFT;

// The plug-in's identity, given by the host when it loads the plug-in.
extern ASExtension gExtensionID;

// Calls a function of a bound table with the function's own parameter types.
template <class Proc>
struct PICaller;

template <class Result, class... Args>
struct PICaller<Result (*)(Args...)>
{
    template <auto Table, auto Slot>
    static Result call(Args... args)
    {
        return ((*Table)->*Slot)(args...);
    }
};

#define PI_CALL_THROUGH(table, name)                                                                                   \
    inline constexpr auto& name = PICaller<decltype(std::remove_pointer_t<decltype(table)>::name)>::template call<     \
        &table, &std::remove_pointer_t<decltype(table)>::name>;

#define PI_CORE_CALL(ret, name, params) PI_CALL_THROUGH(gCoreHFT, name)
#define PI_ACROSUPPORT_CALL(ret, name, params) PI_CALL_THROUGH(gAcroSupportHFT, name)
#define PI_ASEXTRA_CALL(ret, name, params) PI_CALL_THROUGH(gASExtraHFT, name)
#define PI_COS_CALL(ret, name, params) PI_CALL_THROUGH(gCosHFT, name)
#define PI_PDMODEL_CALL(ret, name, params) PI_CALL_THROUGH(gPDModelHFT, name)
#define PI_PDMETADATA_CALL(ret, name, params) PI_CALL_THROUGH(gPDMetadataHFT, name)
#define PI_PDFEDITREAD_CALL(ret, name, params) PI_CALL_THROUGH(gPDFEditReadHFT, name)
#define PI_PDFEDITWRITE_CALL(ret, name, params) PI_CALL_THROUGH(gPDFEditWriteHFT, name)
#define PI_PAGEPDECONTENT_CALL(ret, name, params) PI_CALL_THROUGH(gPagePDEContentHFT, name)
#define PI_PDSYSFONT_CALL(ret, name, params) PI_CALL_THROUGH(gPDSysFontHFT, name)
#define PI_ACROVIEW_CALL(ret, name, params) PI_CALL_THROUGH(gAcroViewHFT, name)
#define PI_PLATFORM_CALL(ret, name, params) PI_CALL_THROUGH(gPlatformHFT, name)

CORE_PROCS(PI_CORE_CALL)
ACROSUPPORT_PROCS(PI_ACROSUPPORT_CALL)
ASEXTRA_PROCS(PI_ASEXTRA_CALL)
COS_PROCS(PI_COS_CALL)
PDMODEL_PROCS(PI_PDMODEL_CALL)
PDMETADATA_PROCS(PI_PDMETADATA_CALL)
PDFEDITREAD_PROCS(PI_PDFEDITREAD_CALL)
PDFEDITWRITE_PROCS(PI_PDFEDITWRITE_CALL)
PAGEPDECONTENT_PROCS(PI_PAGEPDECONTENT_CALL)
PDSYSFONT_PROCS(PI_PDSYSFONT_CALL)
ACROVIEW_PROCS(PI_ACROVIEW_CALL)
PLATFORM_PROCS(PI_PLATFORM_CALL)

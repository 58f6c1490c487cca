#pragma once

// The host function tables. The host offers each table by name at a version;
// a plug-in binds the tables it calls, each at least at the version it needs,
// and calls the host only through them.

#include "plugin/sdk/ASExtraProcs.h"
#include "plugin/sdk/AcroSupportProcs.h"
#include "plugin/sdk/AcroViewProcs.h"
#include "plugin/sdk/CoreProcs.h"
#include "plugin/sdk/CosProcs.h"
#include "plugin/sdk/PDFEditReadProcs.h"
#include "plugin/sdk/PDFEditWriteProcs.h"
#include "plugin/sdk/PDMetadataProcs.h"
#include "plugin/sdk/PDModelProcs.h"
#include "plugin/sdk/PDSysFontProcs.h"
#include "plugin/sdk/PagePDEContentProcs.h"
#include "plugin/sdk/PlatformProcs.h"

// The name a table is offered under.
template <class Table>
struct HFTName;

#define PI_HFT_MEMBER(ret, name, params) ret(*name) params;

#define PI_DECLARE_HFT(Table, tableName, PROCS)                                                                        \
    struct Table                                                                                                       \
    {                                                                                                                  \
        PROCS(PI_HFT_MEMBER)                                                                                           \
    };                                                                                                                 \
    template <>                                                                                                        \
    struct HFTName<Table>                                                                                              \
    {                                                                                                                  \
        static constexpr const char* value = tableName;                                                                \
    };

#define PI_NO_PROCS(P)

PI_DECLARE_HFT(CoreHFT, "Core", CORE_PROCS)
PI_DECLARE_HFT(AcroSupportHFT, "AcroSupport", ACROSUPPORT_PROCS)
PI_DECLARE_HFT(ASExtraHFT, "ASExtra", ASEXTRA_PROCS)
PI_DECLARE_HFT(CosHFT, "Cos", COS_PROCS)
PI_DECLARE_HFT(PDModelHFT, "PDModel", PDMODEL_PROCS)
PI_DECLARE_HFT(PDMetadataHFT, "PDMetadata", PDMETADATA_PROCS)
PI_DECLARE_HFT(PDFEditReadHFT, "PDFEditRead", PDFEDITREAD_PROCS)
PI_DECLARE_HFT(PDFEditWriteHFT, "PDFEditWrite", PDFEDITWRITE_PROCS)
PI_DECLARE_HFT(PDSysFontHFT, "PDSysFont", PDSYSFONT_PROCS)
PI_DECLARE_HFT(PagePDEContentHFT, "PagePDEContent", PAGEPDECONTENT_PROCS)
PI_DECLARE_HFT(AcroViewHFT, "AcroView", ACROVIEW_PROCS)
PI_DECLARE_HFT(PDSReadHFT, "PDSRead", PI_NO_PROCS)
PI_DECLARE_HFT(PDSWriteHFT, "PDSWrite", PI_NO_PROCS)
PI_DECLARE_HFT(PlatformHFT, "Platform", PLATFORM_PROCS)

// What the host hands a plug-in to find its tables: the table offered under
// the name at the version or later, or null.
typedef const void* (*HFTLookupProc)(const char* tableName, ASVersion version);

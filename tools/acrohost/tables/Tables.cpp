#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/Host.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/tables/Api.h"

#include <cstring>

namespace acrohost {
namespace {

// Throws the host raise of system whose error text is text.
[[noreturn]] void raise(ASInt32 system, const std::string& text)
{
    throw ASException(hostState().errors.codeFor(system, text));
}

// The entry of one function in a table: it checks the calling thread and turns
// the host's own failures and MuPDF's errors into host raises of the table's
// system. Anything else, such as an exception from a plug-in's callback,
// passes through unchanged.
template <ASInt32 System, auto Function>
struct Entry;

template <ASInt32 System, class Result, class... Args, Result (*Function)(Args...)>
struct Entry<System, Function>
{
    static Result call(Args... args)
    {
        switch (hostAccess()) {
        case HostAccess::NoHost:
            // Without a host no text can stand behind the code.
            throw ASException(ErrBuildCode(ErrAlways, System, 0));
        case HostAccess::OffMainThread:
            throw ASException(ErrorTexts::offMainThread(System));
        case HostAccess::Ready:
            break;
        }
        try {
            return Function(args...);
        } catch (const Failure& e) {
            raise(System, e.what());
        } catch (const mupdf::Error& e) {
            raise(System, e.what());
        }
    }
};

// The entry of a function that any thread may call while a host runs; such a
// function fails in no way of its own.
template <ASInt32 System, auto Function>
struct AnyThreadEntry;

template <ASInt32 System, class Result, class... Args, Result (*Function)(Args...)>
struct AnyThreadEntry<System, Function>
{
    static Result call(Args... args)
    {
        if (hostAccess() == HostAccess::NoHost)
            throw ASException(ErrBuildCode(ErrAlways, System, 0));
        return Function(args...);
    }
};

template <class Table>
Table makeTable();

#define ACROHOST_FILL(ret, name, params) table.name = &Entry<tableSystem, &api::name>::call;

#define ACROHOST_DEFINE_TABLE(Table, PROCS, system)                                                                    \
    template <>                                                                                                        \
    Table makeTable<Table>()                                                                                           \
    {                                                                                                                  \
        constexpr ASInt32 tableSystem = system;                                                                        \
        Table table{};                                                                                                 \
        PROCS(ACROHOST_FILL)                                                                                           \
        return table;                                                                                                  \
    }

ACROHOST_DEFINE_TABLE(CoreHFT, CORE_PROCS, ErrSysXtnMgr)
ACROHOST_DEFINE_TABLE(AcroSupportHFT, ACROSUPPORT_PROCS, ErrSysASFile)
ACROHOST_DEFINE_TABLE(ASExtraHFT, ASEXTRA_PROCS, ErrSysMDSystem)
ACROHOST_DEFINE_TABLE(CosHFT, COS_PROCS, ErrSysCos)
ACROHOST_DEFINE_TABLE(PDModelHFT, PDMODEL_PROCS, ErrSysPDModel)
ACROHOST_DEFINE_TABLE(PDMetadataHFT, PDMETADATA_PROCS, ErrSysPDMetadata)
ACROHOST_DEFINE_TABLE(PDFEditReadHFT, PDFEDITREAD_PROCS, ErrSysPDFEdit)
ACROHOST_DEFINE_TABLE(PDFEditWriteHFT, PDFEDITWRITE_PROCS, ErrSysPDFEdit)
ACROHOST_DEFINE_TABLE(PagePDEContentHFT, PAGEPDECONTENT_PROCS, ErrSysPDPage)
ACROHOST_DEFINE_TABLE(PDSysFontHFT, PDSYSFONT_PROCS, ErrSysFontSvr)
ACROHOST_DEFINE_TABLE(AcroViewHFT, ACROVIEW_PROCS, ErrSysAcroView)

#define ACROHOST_FILL_ANY_THREAD(ret, name, params) table.name = &AnyThreadEntry<tableSystem, &api::name>::call;

template <>
PlatformHFT makeTable<PlatformHFT>()
{
    constexpr ASInt32 tableSystem = ErrSysMDSystem;
    PlatformHFT table{};
    PLATFORM_PROCS(ACROHOST_FILL_ANY_THREAD)
    return table;
}

struct Offer
{
    const char* name;
    ASVersion version;
    const void* table;
};

template <class Table>
Offer offer(ASVersion version)
{
    static const Table table = makeTable<Table>();
    return {HFTName<Table>::value, version, &table};
}

// Tables whose functions the host does not offer yet are empty.
template <class Table>
Offer offerEmpty(ASVersion version)
{
    static const Table table{};
    return {HFTName<Table>::value, version, &table};
}

} // namespace

const void* Host::lookupTable(const char* tableName, ASVersion version)
{
    static const Offer offers[] = {
        offer<CoreHFT>(0x50000),          offer<AcroSupportHFT>(0x80000),
        offer<ASExtraHFT>(0x60000),       offer<CosHFT>(0x60000),
        offer<PDModelHFT>(0xA0000),       offer<PDMetadataHFT>(0x60000),
        offer<PDFEditReadHFT>(0x60000),   offer<PDFEditWriteHFT>(0x60000),
        offer<PDSysFontHFT>(0x40000),     offer<PagePDEContentHFT>(0x60000),
        offer<AcroViewHFT>(0xA0000),      offerEmpty<PDSReadHFT>(0x60000),
        offerEmpty<PDSWriteHFT>(0x60000), offer<PlatformHFT>(0x20002),
    };
    if (hostAccess() != HostAccess::Ready)
        return nullptr;
    for (const Offer& o : offers) {
        if (std::strcmp(o.name, tableName) == 0)
            return version <= o.version ? o.table : nullptr;
    }
    return nullptr;
}

} // namespace acrohost

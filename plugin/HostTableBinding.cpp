/*
 * Fetches the host's function tables and publishes them as globals in one step. bindHostTables
 * lets a Binder fill a local Tables by name and version, and copies it to the globals only when
 * each required table was found; a failed attempt leaves the globals as they were. They start out
 * null, so the binding has to succeed before anything is called through them.
 */
#include "plugin/HostTableBinding.h"

#include "plugin/sdk/PICalls.h"

const CoreHFT* gCoreHFT = nullptr;
const AcroSupportHFT* gAcroSupportHFT = nullptr;
const ASExtraHFT* gASExtraHFT = nullptr;
const CosHFT* gCosHFT = nullptr;
const PDModelHFT* gPDModelHFT = nullptr;
const PDMetadataHFT* gPDMetadataHFT = nullptr;
const PDFEditReadHFT* gPDFEditReadHFT = nullptr;
const PDFEditWriteHFT* gPDFEditWriteHFT = nullptr;
const PDSysFontHFT* gPDSysFontHFT = nullptr;
const PagePDEContentHFT* gPagePDEContentHFT = nullptr;
const AcroViewHFT* gAcroViewHFT = nullptr;
const PDSReadHFT* gPDSReadHFT = nullptr;
const PDSWriteHFT* gPDSWriteHFT = nullptr;
const PlatformHFT* gPlatformHFT = nullptr;
ASExtension gExtensionID = nullptr;

namespace acrobat::sdk {
namespace {

// Remembers the first miss in m_complete: from then on offered returns null without asking the
// host, so a chain of calls can run to its end and be judged once by complete.
class Binder
{
public:
    explicit Binder(HFTLookupProc lookup)
        : m_lookup(lookup)
    {
    }

    // Finds the table at version or later; a miss fails the whole binding.
    template <class Table>
    Binder& bind(const Table*& slot, ASVersion version)
    {
        slot = offered<Table>(version);
        m_complete = m_complete && slot;
        return *this;
    }

    // Takes the table at version instead, when the host offers it.
    template <class Table>
    Binder& prefer(const Table*& slot, ASVersion version)
    {
        // A miss here changes neither the slot nor m_complete, so prefer must follow a bind of the
        // same slot for the table to be required.
        if (const Table* newer = offered<Table>(version))
            slot = newer;
        return *this;
    }

    bool complete() const { return m_complete; }

private:
    template <class Table>
    const Table* offered(ASVersion version) const
    {
        // The name comes from the slot's own type, which keeps the cast in step with the table
        // asked for.
        return m_complete ? static_cast<const Table*>(m_lookup(HFTName<Table>::value, version)) : nullptr;
    }

    HFTLookupProc m_lookup;
    bool m_complete = true;
};

struct Tables
{
    const CoreHFT* core = nullptr;
    const CosHFT* cos = nullptr;
    const PDModelHFT* pdModel = nullptr;
    const PDFEditWriteHFT* pdfEditWrite = nullptr;
    const PDFEditReadHFT* pdfEditRead = nullptr;
    const PDSysFontHFT* pdSysFont = nullptr;
    const PagePDEContentHFT* pagePDEContent = nullptr;
    const AcroViewHFT* acroView = nullptr;
    const PDSWriteHFT* pdsWrite = nullptr;
    const PDSReadHFT* pdsRead = nullptr;
    const PlatformHFT* platform = nullptr;
    const ASExtraHFT* asExtra = nullptr;
    const PDMetadataHFT* pdMetadata = nullptr;
    const AcroSupportHFT* acroSupport = nullptr;
};

} // namespace

bool bindHostTables(ASExtension self, HFTLookupProc lookup)
{
    if (!lookup)
        return false;
    Tables t;
    // The Binder is a temporary that lives to the end of this statement, so complete has to close
    // the chain. For acroSupport, a host that offers 0x60000 but not 0x80000 leaves the first
    // table in place and the binding complete; one that offers neither fails it.
    const bool complete = Binder(lookup)
                              .bind(t.core, 0x50000)
                              .bind(t.cos, 0x60000)
                              .bind(t.pdModel, 0xA0000)
                              .bind(t.pdfEditWrite, 0x60000)
                              .bind(t.pdfEditRead, 0x60000)
                              .bind(t.pdSysFont, 0x40000)
                              .bind(t.pagePDEContent, 0x60000)
                              .bind(t.acroView, 0xA0000)
                              .bind(t.pdsWrite, 0x60000)
                              .bind(t.pdsRead, 0x60000)
                              .bind(t.platform, 0x20002)
                              .bind(t.asExtra, 0x60000)
                              .bind(t.pdMetadata, 0x60000)
                              .bind(t.acroSupport, 0x60000)
                              .prefer(t.acroSupport, 0x80000)
                              .complete();
    if (!complete)
        return false;
    gCoreHFT = t.core;
    gCosHFT = t.cos;
    gPDModelHFT = t.pdModel;
    gPDFEditWriteHFT = t.pdfEditWrite;
    gPDFEditReadHFT = t.pdfEditRead;
    gPDSysFontHFT = t.pdSysFont;
    gPagePDEContentHFT = t.pagePDEContent;
    gAcroViewHFT = t.acroView;
    gPDSWriteHFT = t.pdsWrite;
    gPDSReadHFT = t.pdsRead;
    gPlatformHFT = t.platform;
    gASExtraHFT = t.asExtra;
    gPDMetadataHFT = t.pdMetadata;
    gAcroSupportHFT = t.acroSupport;
    gExtensionID = self;
    return true;
}

} // namespace acrobat::sdk

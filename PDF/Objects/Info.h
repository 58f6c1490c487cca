#pragma once

#include "PDF/Objects/DocumentLock.h"
#include "PDF/Objects/EnginePointers.h"
#include "PDF/Types/Geometry.h"

#include <QString>

#include <cstdint>

namespace pdf {

// Answers what the interface, the job and the text variables ask about the
// current job, and hands out source pages together with a lock on their
// document. Holds nothing; any thread may call it. The document questions need
// an open document: ask `hasDocument` first.
class Info
{
public:
    // The page stays locked until `lock` is released; keep it only while reading the page.
    struct LockedPage
    {
        DocumentLockPtr lock;
        // Empty for a blank page of the preprocessed view.
        IPDFPagePtr page;
    };

    bool hasDocument() const;
    QString documentFilename() const;
    std::uint64_t pageCount() const;
    // (-1, -1) and 0 while no job is known.
    SizeTemplate<double> sheetSize() const;
    int sheetsCount() const;

    LockedPage getSourcePage(std::uint64_t index) const;
    // The page, or page 0 of the opened source file when the preprocessed page is blank.
    LockedPage getSourceReferencePage(std::uint64_t index) const;
    LockedPage getReferencePage() const;
    // The reference page's trim box as shown.
    SizeTemplate<double> referencePageSize() const;
};

} // namespace pdf

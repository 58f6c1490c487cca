#pragma once

#include "PDF/Objects/EnginePointers.h"
#include "PDF/Preview/Preflight/Indicator.h"

namespace pdf::preflight {

// A check of what the page scan found in the current source document. It waits,
// as "PDF scanning is in progress.", until the scan is complete; without a
// source document it finishes at once and keeps its result.
class IndicatorInputPDFIssue : public Indicator
{
    Q_OBJECT

public:
    using Indicator::Indicator;

    bool update() override;

protected:
    // True to finish every update at once, without looking at the document.
    virtual bool skipUpdate() const;
    // Sets status and details from the scan of the document, under its lock.
    virtual void evaluateDocument(const IPDFDocumentPtr& document) = 0;
};

} // namespace pdf::preflight

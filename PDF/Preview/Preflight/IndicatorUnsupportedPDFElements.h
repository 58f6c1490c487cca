#pragma once

#include "PDF/Preview/Preflight/IndicatorInputPDFIssue.h"

namespace pdf::preflight {

// Pages of the source that carry annotations, which the output leaves out.
class IndicatorUnsupportedPDFElements : public IndicatorInputPDFIssue
{
    Q_OBJECT

public:
    IndicatorUnsupportedPDFElements();

    QString okText() const override;

protected:
    void evaluateDocument(const IPDFDocumentPtr& document) override;
};

} // namespace pdf::preflight

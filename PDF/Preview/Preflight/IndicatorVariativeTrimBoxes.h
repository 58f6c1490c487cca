#pragma once

#include "PDF/Preview/Preflight/IndicatorInputPDFIssue.h"

namespace pdf::preflight {

// Source pages whose trim box differs in size from the first page's: a warning
// while the proportions agree, an error otherwise.
class IndicatorVariativeTrimBoxes : public IndicatorInputPDFIssue
{
    Q_OBJECT

public:
    IndicatorVariativeTrimBoxes();

    QString okText() const override;

protected:
    void evaluateDocument(const IPDFDocumentPtr& document) override;
};

} // namespace pdf::preflight

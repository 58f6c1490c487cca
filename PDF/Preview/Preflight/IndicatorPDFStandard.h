#pragma once

#include "PDF/Preview/Preflight/Indicator.h"

namespace pdf::preflight {

// Source files that declare a strict standard such as PDF/X or PDF/A, which the
// output does not keep.
class IndicatorPDFStandard : public Indicator
{
    Q_OBJECT

public:
    IndicatorPDFStandard();

    bool update() override;
    QString okText() const override;
};

} // namespace pdf::preflight

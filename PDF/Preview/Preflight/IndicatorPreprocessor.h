#pragma once

#include "PDF/Preview/Preflight/Indicator.h"

namespace pdf::preflight {

// The issues of the latest preprocessing run, as severe as the worst of them.
class IndicatorPreprocessor : public Indicator
{
    Q_OBJECT

public:
    IndicatorPreprocessor();

    bool update() override;
    QString okText() const override;
};

} // namespace pdf::preflight

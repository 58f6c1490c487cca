#pragma once

#include "PDF/Preview/Preflight/Indicator.h"

namespace pdf::preflight {

// Marks whose image file is not among the loaded mark resources.
class IndicatorResources : public Indicator
{
    Q_OBJECT

public:
    IndicatorResources();

    bool update() override;
    QString okText() const override;
};

} // namespace pdf::preflight

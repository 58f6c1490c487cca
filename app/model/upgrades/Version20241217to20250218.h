#pragma once

#include "app/model/FVVersionUpgrader.h"

namespace app::model {

// Format 20241217 to 20250218: the dutch cut's block alignment switch becomes
// its extra block alignment.
class Version20241217to20250218 : public FVVersionUpgrader
{
public:
    explicit Version20241217to20250218(FVDocument* document);

    void updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const override;
};

} // namespace app::model

#pragma once

#include "app/model/FVVersionUpgrader.h"

namespace app::model {

// Format 310 to 20220327: the angle mark's front-only switch becomes the side
// selection every mark has.
class Version310to20220327 : public FVVersionUpgrader
{
public:
    explicit Version310to20220327(FVDocument* document);

    void updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const override;
};

} // namespace app::model

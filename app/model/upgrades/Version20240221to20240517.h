#pragma once

#include "app/model/FVVersionUpgrader.h"

namespace app::model {

// Format 20240221 to 20240517: negative trim box offsets, no longer allowed,
// are reset to zero.
class Version20240221to20240517 : public FVVersionUpgrader
{
public:
    explicit Version20240221to20240517(FVDocument* document);

    void updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const override;
};

} // namespace app::model

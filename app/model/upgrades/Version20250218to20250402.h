#pragma once

#include "app/model/FVVersionUpgrader.h"

namespace app::model {

// Format 20250218 to 20250402: the clone pages preprocessor's loop switch
// becomes its mode.
class Version20250218to20250402 : public FVVersionUpgrader
{
public:
    explicit Version20250218to20250402(FVDocument* document);

    void updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const override;
};

} // namespace app::model

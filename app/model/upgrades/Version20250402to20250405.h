#pragma once

#include "app/model/FVVersionUpgrader.h"

namespace app::model {

// Format 20250402 to 20250405: the content placement mode becomes the content
// alignment across and down.
class Version20250402to20250405 : public FVVersionUpgrader
{
public:
    explicit Version20250402to20250405(FVDocument* document);

    void updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const override;
};

} // namespace app::model

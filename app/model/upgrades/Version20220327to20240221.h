#pragma once

#include "app/model/FVVersionUpgrader.h"

namespace app::model {

// Format 20220327 to 20240221: the content placement mode with its padding or
// offsets becomes the four content margins.
class Version20220327to20240221 : public FVVersionUpgrader
{
public:
    explicit Version20220327to20240221(FVDocument* document);

    void updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const override;
};

} // namespace app::model

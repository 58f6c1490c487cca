#pragma once

#include "app/model/FVVersionUpgrader.h"

namespace app::model {

// Format 20240517 to 20241217: the four page and mark switches of the job
// become items of its preprocessors and marks lists.
class Version20240517to20241217 : public FVVersionUpgrader
{
public:
    explicit Version20240517to20241217(FVDocument* document);

    void updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const override;
};

} // namespace app::model

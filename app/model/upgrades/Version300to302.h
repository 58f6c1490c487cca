#pragma once

#include "app/model/FVVersionUpgrader.h"

namespace app::model {

// Format 300 to 302: the flat map of settings becomes the root model of a
// document map, and every stored class name gains its namespace.
class Version300to302 : public FVVersionUpgrader
{
public:
    explicit Version300to302(FVDocument* document);

    void updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const override;
};

} // namespace app::model

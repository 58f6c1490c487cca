#pragma once

#include "app/model/FVVersionUpgrader.h"

namespace app::model {

// Format 270 to 280: renames the settings that stay, drops the rest, and
// computes those that format 280 keeps in another form: the star target and
// bull's eye position masks and images, the three colour bar groups, and the
// booklet type, orders, layout and placement stored as texts before.
class Version270to280 : public FVVersionUpgrader
{
public:
    explicit Version270to280(FVDocument* document);

    void updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const override;
};

} // namespace app::model

#pragma once

#include "app/model/FVVersionUpgrader.h"

namespace app::model {

// Format 290 to 300: bleed overrides become trim overrides, a page scale other
// than 1 the manual page size, the legacy booklet the booklet, and the flat
// mark settings the items of a marks list. The old keys stay.
class Version290to300 : public FVVersionUpgrader
{
public:
    explicit Version290to300(FVDocument* document);

    void updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const override;
};

} // namespace app::model

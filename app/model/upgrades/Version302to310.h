#pragma once

#include "app/model/FVVersionUpgrader.h"

namespace app::model {

// Format 302 to 310: the copies of a booklet become the step-and-repeat grid
// of the whole layout, its gaps taken from the booklet's gap lists.
class Version302to310 : public FVVersionUpgrader
{
public:
    explicit Version302to310(FVDocument* document);

    void updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const override;
};

} // namespace app::model

#pragma once

#include "app/model/FVVersionUpgrader.h"

namespace app::model {

// Format 280 to 290: renames fourteen settings and the two offsets inside each
// colour bar group; everything else is carried over as it is.
class Version280to290 : public FVVersionUpgrader
{
public:
    explicit Version280to290(FVDocument* document);
};

} // namespace app::model

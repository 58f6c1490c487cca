#pragma once

#include "toolbox/qt/model/VersionHandler.h"

namespace model_test {

// One format only: every stored map counts as current, nothing is upgraded.
class NoUpgrades : public toolbox::qt::model::VersionHandler
{
public:
    NoUpgrades()
        : VersionHandler({})
    {
    }
    int storedVersion(const QVariantMap&) const override { return 1; }
    int currentVersion() const override { return 1; }
};

} // namespace model_test

#pragma once

#include "toolbox/qt/model/VersionUpgrader.h"

#include <QVariantMap>

#include <memory>
#include <vector>

namespace toolbox::qt::model {

// Owns the upgrade steps of a document format and brings a loaded document map
// to the current format version. A program derives from it to say which
// version a map carries and which version it writes.
class VersionHandler
{
public:
    using upgrader_list = std::vector<VersionUpgraderPtr>;

    // The steps in the order the chain search sees them. Throws
    // std::runtime_error for a null step or one that does not go forward.
    explicit VersionHandler(upgrader_list upgraders);

    // Runs the chain from `from` to `to` on a copy of map.
    virtual QVariantMap upgradeMap(const QVariantMap& map, int from, int to) const;
    virtual ~VersionHandler();
    virtual int storedVersion(const QVariantMap& map) const = 0;
    virtual int currentVersion() const = 0;

    // The steps leading from `from` to `to`, first step first. Throws
    // std::runtime_error when no chain exists.
    upgrader_list getUpgraderChain(int from, int to) const;

    // Brings map to the current version in place; on an error map stays as it was.
    void upgradeMap(QVariantMap& map) const;

private:
    upgrader_list m_upgraders;
};

using VersionHandlerPtr = std::shared_ptr<VersionHandler>;

} // namespace toolbox::qt::model

#pragma once

#include "toolbox/qt/model/VersionHandler.h"

namespace app::model {

class FVDocument;

// The format versions of stored job setups. Every document writes the current
// format; a map of another format is brought to it by the upgrade chain.
class VersionHandler : public toolbox::qt::model::VersionHandler
{
public:
    static constexpr int currentFormat = 20250405;
    // The format of a map without a version stamp.
    static constexpr int unstampedFormat = 270;

    // Makes the upgrade steps; keeps the document only, so it can be made
    // before the document exists.
    explicit VersionHandler(FVDocument* document);

    // Announces "model::FVDocument::UpgradeIssuesChanged" once the chain has run.
    QVariantMap upgradeMap(const QVariantMap& map, int from, int to) const override;
    int storedVersion(const QVariantMap& map) const override;
    int currentVersion() const override;

    using toolbox::qt::model::VersionHandler::upgradeMap;

private:
    FVDocument* m_document;
};

} // namespace app::model

#include "app/model/VersionHandler.h"

#include "application/Basics/MessageDispatcher.h"

namespace app::model {

VersionHandler::VersionHandler(FVDocument* document)
    : toolbox::qt::model::VersionHandler({})
    , m_document(document)
{
}

QVariantMap VersionHandler::upgradeMap(const QVariantMap& map, int from, int to) const
{
    const QVariantMap upgraded = toolbox::qt::model::VersionHandler::upgradeMap(map, from, to);
    MessageDispatcher::instance().publish(QStringLiteral("model::FVDocument::UpgradeIssuesChanged"), m_document,
                                          QVariant());
    return upgraded;
}

int VersionHandler::storedVersion(const QVariantMap& map) const
{
    const auto stamp = map.find(QStringLiteral("version"));
    // A stamp that is no number gives 0, which no upgrade chain starts from.
    return stamp == map.end() ? unstampedFormat : stamp->toInt();
}

int VersionHandler::currentVersion() const
{
    return currentFormat;
}

} // namespace app::model

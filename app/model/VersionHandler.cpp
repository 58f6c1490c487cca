/*
 * Connects the application's format steps to the generic upgrade chain and tells it which format a
 * stored map has and which one is current. A map's version stamp gives its format; upgradeMap
 * leaves the conversion to the base class and then publishes a message for the document.
 */
#include "app/model/VersionHandler.h"

#include "app/model/upgrades/Version20220327to20240221.h"
#include "app/model/upgrades/Version20240221to20240517.h"
#include "app/model/upgrades/Version20240517to20241217.h"
#include "app/model/upgrades/Version20241217to20250218.h"
#include "app/model/upgrades/Version20250218to20250402.h"
#include "app/model/upgrades/Version20250402to20250405.h"
#include "app/model/upgrades/Version270to280.h"
#include "app/model/upgrades/Version280to290.h"
#include "app/model/upgrades/Version290to300.h"
#include "app/model/upgrades/Version300to302.h"
#include "app/model/upgrades/Version302to310.h"
#include "app/model/upgrades/Version310to20220327.h"
#include "basics/MessageDispatcher.h"

namespace app::model {

namespace {

// Every format step, oldest first.
toolbox::qt::model::VersionHandler::upgrader_list upgradeSteps(FVDocument* document)
{
    // The step names join end to end, from 270 to 20250405, which equals currentFormat. A new
    // format needs its step appended here and currentFormat raised to match, or the chain stops
    // short of it.
    return {
        std::make_shared<Version270to280>(document),           std::make_shared<Version280to290>(document),
        std::make_shared<Version290to300>(document),           std::make_shared<Version300to302>(document),
        std::make_shared<Version302to310>(document),           std::make_shared<Version310to20220327>(document),
        std::make_shared<Version20220327to20240221>(document), std::make_shared<Version20240221to20240517>(document),
        std::make_shared<Version20240517to20241217>(document), std::make_shared<Version20241217to20250218>(document),
        std::make_shared<Version20250218to20250402>(document), std::make_shared<Version20250402to20250405>(document),
    };
}

} // namespace

VersionHandler::VersionHandler(FVDocument* document)
    : toolbox::qt::model::VersionHandler(upgradeSteps(document))
    , m_document(document)
{
}

QVariantMap VersionHandler::upgradeMap(const QVariantMap& map, int from, int to) const
{
    const QVariantMap upgraded = toolbox::qt::model::VersionHandler::upgradeMap(map, from, to);
    // Published only after the base call returns, so an upgrade that throws is not announced.
    MessageDispatcher::instance().publish(QStringLiteral("model::FVDocument::UpgradeIssuesChanged"), m_document,
                                          QVariant());
    return upgraded;
}

int VersionHandler::storedVersion(const QVariantMap& map) const
{
    // Without a stamp a map counts as format 270; a stamp of 20240221 is returned as it stands.
    const auto stamp = map.find(QStringLiteral("version"));
    // A stamp that is no number gives 0, which no upgrade chain starts from.
    return stamp == map.end() ? unstampedFormat : stamp->toInt();
}

int VersionHandler::currentVersion() const
{
    return currentFormat;
}

} // namespace app::model

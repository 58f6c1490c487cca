/*
 * Replaces the loop switch of each duplicator item by a mode number. After the base step, the
 * preprocessors list is taken from the root map, its items go through rewriteItemsOfClass with
 * withMode as the rewrite, and the result is put back level by level.
 */
#include "app/model/upgrades/Version20250218to20250402.h"

#include "app/model/preprocessors/DuplicatorParameters.h"
#include "app/model/upgrades/StoredValues.h"

namespace app::model {

using namespace upgrades;

namespace {

// A clone pages item looped its rules unless it said otherwise.
QVariantMap withMode(QVariantMap duplicator)
{
    const QString loopRulesKey = QStringLiteral("loopRules");
    // The presence test comes first because toBool() of an absent key is false: without it, an
    // item with no loopRules would become Once instead of Loop.
    const bool loop = !duplicator.contains(loopRulesKey) || duplicator.value(loopRulesKey).toBool();
    duplicator.insert(QStringLiteral("mode"),
                      static_cast<int>(loop ? DuplicatorParameters::Loop : DuplicatorParameters::Once));
    duplicator.remove(loopRulesKey);
    return duplicator;
}

} // namespace

Version20250218to20250402::Version20250218to20250402(FVDocument* document)
    : FVVersionUpgrader(document, 20250218, 20250402)
{
    setPushUnmappedKeys(true);
}

void Version20250218to20250402::updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const
{
    FVVersionUpgrader::updateMap(in, out, path);
    QVariantMap root = out.value(rootKey).toMap();
    QVariantMap preprocessors = root.value(preprocessorsListKey).toMap();
    // Only the direct items of the list are visited; a list nested inside an item is not searched.
    preprocessors.insert(itemsKey, rewriteItemsOfClass(preprocessors.value(itemsKey).toList(),
                                                       QStringLiteral("app::model::DuplicatorParameters"), withMode));
    root.insert(preprocessorsListKey, preprocessors);
    out.insert(rootKey, root);
}

} // namespace app::model

/*
 * Finds the chain of upgrade steps between two format versions and runs a document map through it.
 * The constructor admits only steps whose source is below their target, and getUpgraderChain()
 * relies on that: each step it picks lowers the target, so its loop ends. upgradeMap() feeds each
 * step the output of the one before.
 */
#include "toolbox/qt/model/VersionHandler.h"

#include <stdexcept>
#include <string>

namespace toolbox::qt::model {

VersionHandler::VersionHandler(upgrader_list upgraders)
    : m_upgraders(std::move(upgraders))
{
    // A step that does not go forward would make the chain search run in circles.
    for (const VersionUpgraderPtr& step : m_upgraders) {
        if (!step)
            throw std::runtime_error("VersionUpgrader can not be null.");
        if (step->getSourceVersion() >= step->getTargetVersion()) {
            throw std::runtime_error("VersionUpgrader from " + std::to_string(step->getSourceVersion()) + " to " +
                                     std::to_string(step->getTargetVersion()) + " does not go forward.");
        }
    }
}

VersionHandler::~VersionHandler() = default;

VersionHandler::upgrader_list VersionHandler::getUpgraderChain(int from, int to) const
{
    for (const VersionUpgraderPtr& step : m_upgraders) {
        if (step->getSourceVersion() == from && step->getTargetVersion() == to)
            return {step};
    }

    // Built backwards from `to`, each pass taking the step with the lowest source
    // among those ending at the current target; the later one wins a tie.
    upgrader_list chain;
    int target = to;
    // With steps 1 to 2, 2 to 4 and 3 to 4, a search from 1 to 4 takes 2 to 4 first, as 2 is below
    // 3, and then puts 1 to 2 in front of it.
    while (target != from) {
        VersionUpgraderPtr best;
        int lowest = target;
        for (const VersionUpgraderPtr& step : m_upgraders) {
            if (step->getTargetVersion() == target && step->getSourceVersion() <= lowest) {
                best = step;
                lowest = step->getSourceVersion();
            }
        }
        if (!best) {
            throw std::runtime_error("There is no converter available for the required outdated preset format " +
                                     std::to_string(from) + ".");
        }
        chain.insert(chain.begin(), best);
        target = best->getSourceVersion();
    }
    return chain;
}

QVariantMap VersionHandler::upgradeMap(const QVariantMap& map, int from, int to) const
{
    QVariantMap current = map;
    QVariantMap output;
    for (const VersionUpgraderPtr& step : getUpgraderChain(from, to)) {
        // updateMap() adds to output and may read what it holds, so the entries of the previous
        // step have to go first.
        output.clear();
        step->updateMap(current, output, QStringLiteral("Root"));
        current = output;
    }
    return output;
}

void VersionHandler::upgradeMap(QVariantMap& map) const
{
    const int stored = storedVersion(map);
    const int current = currentVersion();
    // Equal versions need this exit: their chain is empty, and the other overload would return an
    // empty map.
    if (stored == current)
        return;
    map = upgradeMap(map, stored, current);
}

} // namespace toolbox::qt::model

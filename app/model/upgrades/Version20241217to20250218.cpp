/*
 * Derives the extra block alignment from a yes/no switch in the root map, once the base step has
 * filled the output. The new value is stored as a key name, and a preset without the switch gets
 * "Near", as toBool() of an absent value is false.
 */
#include "app/model/upgrades/Version20241217to20250218.h"

#include "app/model/upgrades/StoredValues.h"

namespace app::model {

using namespace upgrades;

Version20241217to20250218::Version20241217to20250218(FVDocument* document)
    : FVVersionUpgrader(document, 20241217, 20250218)
{
    setPushUnmappedKeys(true);
}

void Version20241217to20250218::updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const
{
    FVVersionUpgrader::updateMap(in, out, path);
    QVariantMap root = out.value(rootKey).toMap();
    // Key names of pdf::imposition::eDutchCutExtraBlockAlignment.
    const bool alignBlocks = root.value(QStringLiteral("dutchCutAlignBlocks")).toBool();
    root.insert(QStringLiteral("dutchCutExtraBlockAlignment"),
                alignBlocks ? QStringLiteral("AlignLast") : QStringLiteral("Near"));
    out.insert(rootKey, root);
}

} // namespace app::model

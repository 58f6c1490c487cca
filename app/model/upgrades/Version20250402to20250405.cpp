/*
 * Derives one alignment from the stored placement mode and writes it for both axes of the root
 * map, after the base step has filled the output. A mode stored as "2" gives "Minimal" twice.
 */
#include "app/model/upgrades/Version20250402to20250405.h"

#include "app/model/upgrades/StoredValues.h"

namespace app::model {

using namespace upgrades;

Version20250402to20250405::Version20250402to20250405(FVDocument* document)
    : FVVersionUpgrader(document, 20250402, 20250405)
{
    setPushUnmappedKeys(true);
}

void Version20250402to20250405::updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const
{
    FVVersionUpgrader::updateMap(in, out, path);
    QVariantMap root = out.value(rootKey).toMap();
    // Key names of DocumentModel::eContentAlignment.
    QString alignment = QStringLiteral("Center");
    switch (storedContentPlacement(root)) {
    case ContentPlacement::FixedSheet:
        alignment = QStringLiteral("Near");
        break;
    case ContentPlacement::MinimalSheet:
        alignment = QStringLiteral("Minimal");
        break;
    // Both cases keep the "Center" set above, so an unknown mode ends up centred, without a
    // warning from this step.
    case ContentPlacement::CenteredSheet:
    case ContentPlacement::Unknown:
        break;
    }
    root.insert(QStringLiteral("contentAlignmentH"), alignment);
    root.insert(QStringLiteral("contentAlignmentV"), alignment);
    out.insert(rootKey, root);
}

} // namespace app::model

/*
 * Resets negative trim offsets in the root map to zero and warns about it. The base step runs
 * first, since the offsets are read from the map it fills, and the changed copy of the root map
 * goes back at the end.
 */
#include "app/model/upgrades/Version20240221to20240517.h"

#include "app/model/universalLength.h"
#include "app/model/upgrades/StoredValues.h"
#include "app/model/upgrades/UpgradeWarning.h"
#include "basics/Translate.h"

namespace app::model {

using namespace upgrades;
namespace units = toolbox::paper::units;

Version20240221to20240517::Version20240221to20240517(FVDocument* document)
    : FVVersionUpgrader(document, 20240221, 20240517)
{
    setPushUnmappedKeys(true);
}

void Version20240221to20240517::updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const
{
    FVVersionUpgrader::updateMap(in, out, path);
    QVariantMap root = out.value(rootKey).toMap();
    const toolbox::paper::universal_t zero = universalLength(units::pt, 0);
    // Collects the result of all four sides, so that a preset with several negative offsets gives
    // one warning and not one for each side.
    bool reset = false;
    for (const char* side : {"trimLeft", "trimRight", "trimTop", "trimBottom"}) {
        const QString key = QString::fromLatin1(side);
        // An offset of -3 pt is replaced by 0 pt, while one that is not negative keeps its stored
        // form untouched.
        if (storedLength(root.value(key)) < zero) {
            root.insert(key, QVariant::fromValue(zero));
            reset = true;
        }
    }
    if (reset) {
        reportUpgradeWarning(translate("Main Window",
                                       "This preset uses negative trim box offsets which are no longer supported.\n\n"
                                       "The offsets were reset to zero.\n\n"
                                       "Check the 'Override Boxes' section of the 'Source' page."),
                             TOOLBOX_CALLER, stoppingWarning);
    }
    out.insert(rootKey, root);
}

} // namespace app::model

/*
 * Replaces the placement mode of the root map by four content margins. After the base step has
 * filled the output map, the root map is copied out of it, the mode picks how padding or offsets
 * turn into margins, and the changed copy is put back. Each axis is worked out on its own by the
 * same helper. The old placement keys are not removed here, and Version20250402to20250405 reads
 * the mode again.
 */
#include "app/model/upgrades/Version20220327to20240221.h"

#include "app/model/universalLength.h"
#include "app/model/upgrades/StoredValues.h"
#include "app/model/upgrades/UpgradeWarning.h"
#include "basics/Translate.h"

namespace app::model {

using namespace upgrades;
using toolbox::paper::universal_t;
namespace units = toolbox::paper::units;

namespace {

universal_t zero()
{
    return universalLength(units::pt, 0);
}

// k times the figure of length, in its unit; the empty length stays empty.
universal_t times(long double k, const universal_t& length)
{
    if (length.isEmpty())
        return length;
    return universalLength(length.unit, k * length.get(length.unit));
}

// The near and far margins of one axis: the content sat at offset from the
// sheet's near edge, and a negative offset widened the sheet on the far side.
void fixedMargins(const universal_t& offset, QVariantMap& root, const QString& nearKey, const QString& farKey)
{
    root.insert(nearKey, QVariant::fromValue(offset));
    // An offset of 5 pt gives margins of 5 and 0; an offset of -5 pt gives -5 near and 10 far, as
    // -2 times -5 is 10.
    root.insert(farKey, QVariant::fromValue(offset < zero() ? times(-2, offset) : zero()));
}

// The same for content centred on the sheet and moved by offset.
void centeredMargins(const universal_t& offset, QVariantMap& root, const QString& nearKey, const QString& farKey)
{
    // Content centred between two margins moves by half their difference, so the offset is
    // doubled: 5 pt gives margins of 10 and 0, which puts the content 5 pt off the middle, and -5
    // pt gives 0 and 10.
    const universal_t twice = times(2, offset);
    const bool negative = twice < zero();
    root.insert(nearKey, QVariant::fromValue(negative ? zero() : twice));
    root.insert(farKey, QVariant::fromValue(negative ? times(-2, offset) : zero()));
}

} // namespace

Version20220327to20240221::Version20220327to20240221(FVDocument* document)
    : FVVersionUpgrader(document, 20220327, 20240221)
{
    setPushUnmappedKeys(true);
}

void Version20220327to20240221::updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const
{
    FVVersionUpgrader::updateMap(in, out, path);
    QVariantMap root = out.value(rootKey).toMap();
    const universal_t horizontal = storedLength(root.value(QStringLiteral("contentPlacementOffsetHorizontal")));
    const universal_t vertical = storedLength(root.value(QStringLiteral("contentPlacementOffsetVertical")));
    const QString left = QStringLiteral("contentMarginLeft");
    const QString right = QStringLiteral("contentMarginRight");
    const QString top = QStringLiteral("contentMarginTop");
    const QString bottom = QStringLiteral("contentMarginBottom");

    switch (storedContentPlacement(root)) {
    case ContentPlacement::MinimalSheet: {
        // The padding is passed on as the stored variant, without going through storedLength, so
        // the four margins keep its stored type.
        const QVariant padding = root.value(QStringLiteral("contentPlacementPadding"));
        for (const QString& margin : {left, right, top, bottom})
            root.insert(margin, padding);
        break;
    }
    case ContentPlacement::FixedSheet:
        fixedMargins(horizontal, root, left, right);
        fixedMargins(vertical, root, top, bottom);
        break;
    case ContentPlacement::CenteredSheet:
        centeredMargins(horizontal, root, left, right);
        centeredMargins(vertical, root, top, bottom);
        break;
    case ContentPlacement::Unknown:
        // No margin is written for an unknown mode; the root map still goes back into the output
        // after the warning.
        reportUpgradeWarning(translate("Main Window",
                                       "This preset uses unknown or unsupported content placement mode.\n\n"
                                       "Check the 'Content placement' and 'Margins' parameters on the 'Sheet' page."),
                             TOOLBOX_CALLER, stoppingWarning);
        break;
    }
    out.insert(rootKey, root);
}

} // namespace app::model

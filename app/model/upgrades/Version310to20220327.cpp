/*
 * Adds printOn to the angle marks of the marks list, which are picked by their full class name,
 * with the namespace that the step to format 302 put in front.
 */
#include "app/model/upgrades/Version310to20220327.h"

#include "app/model/marks/MarkParameters.h"
#include "app/model/upgrades/StoredValues.h"

namespace app::model {

using namespace upgrades;

namespace {

// An angle mark printed on the fronts only unless it said otherwise.
QVariantMap withPrintOn(QVariantMap angleMark)
{
    // A missing frontOnly counts as true, so only a stored false gives BothSides. The old key
    // stays in the item.
    const auto frontOnly = angleMark.constFind(QStringLiteral("frontOnly"));
    const bool fronts = frontOnly == angleMark.constEnd() || frontOnly->toBool();
    angleMark.insert(QStringLiteral("printOn"),
                     static_cast<int>(fronts ? MarkParameters::FrontsOnly : MarkParameters::BothSides));
    return angleMark;
}

} // namespace

Version310to20220327::Version310to20220327(FVDocument* document)
    : FVVersionUpgrader(document, 310, 20220327)
{
    setPushUnmappedKeys(true);
}

void Version310to20220327::updateMap(const QVariantMap& in, QVariantMap& out, const QString& path) const
{
    FVVersionUpgrader::updateMap(in, out, path);
    QVariantMap root = out.value(rootKey).toMap();
    QVariantMap marks = root.value(marksListKey).toMap();
    if (marks.isEmpty())
        return;

    marks.insert(itemsKey, rewriteItemsOfClass(marks.value(itemsKey).toList(),
                                               QStringLiteral("app::model::AngleMarkParameters"), withPrintOn));
    // The maps above are copies, so the change reaches out only when each is put back into the one
    // that holds it.
    root.insert(marksListKey, marks);
    out.insert(rootKey, root);
}

} // namespace app::model

/*
 * Rebuilds the whole preset one level deeper. qualifyModelTypes and qualifyItems call each other
 * down through maps and lists to copy the entries, prefixing class names on the way, and updateMap
 * then wraps the copy in a document map.
 */
#include "app/model/upgrades/Version300to302.h"

#include "app/model/upgrades/StoredValues.h"

namespace app::model {

using namespace upgrades;

namespace {

QVariantMap qualifyModelTypes(const QVariantMap& map);

// The items of a list are maps of models; anything else is kept as it is.
QVariantList qualifyItems(const QVariantList& items)
{
    QVariantList qualified;
    qualified.reserve(items.size());
    for (const QVariant& item : items) {
        qualified.append(item.userType() == QMetaType::QVariantMap ? QVariant(qualifyModelTypes(item.toMap())) : item);
    }
    return qualified;
}

// A copy of map whose class names, at any depth, carry the namespace.
QVariantMap qualifyModelTypes(const QVariantMap& map)
{
    QVariantMap qualified;
    for (auto entry = map.constBegin(); entry != map.constEnd(); ++entry) {
        const QVariant& value = entry.value();
        if (value.userType() == QMetaType::QVariantMap)
            qualified.insert(entry.key(), qualifyModelTypes(value.toMap()));
        else if (value.userType() == QMetaType::QVariantList)
            qualified.insert(entry.key(), qualifyItems(value.toList()));
        else if (entry.key() == modelTypeKey)
            qualified.insert(entry.key(), QStringLiteral("app::model::") + value.toString());
        else
            qualified.insert(entry.key(), value);
    }
    return qualified;
}

} // namespace

Version300to302::Version300to302(FVDocument* document)
    : FVVersionUpgrader(document, 300, 302)
{
    setPushUnmappedKeys(true);
}

void Version300to302::updateMap(const QVariantMap& in, QVariantMap& out, const QString& /*path*/) const
{
    QVariantMap root = qualifyModelTypes(in);
    // Set after the copy: put in before it, the name would be prefixed twice, as
    // app::model::app::model::DocumentModel. It also replaces whatever class name the old top
    // level had.
    root.insert(modelTypeKey, QStringLiteral("app::model::DocumentModel"));
    // Replaces out as a whole, since the settings now belong under rootKey and not beside it.
    out = {{QStringLiteral("type"), QStringLiteral("app::model::FVDocument")}, {rootKey, root}};
}

} // namespace app::model

/*
 * Reads values back from stored document maps for the upgrade steps. The length and gap readers
 * share one conversion template that yields a fallback when a value cannot be converted, the
 * placement reader accepts a mode by name or by number, and the list rewriter returns a changed
 * copy and leaves its input alone. The steps walk the nested maps with the shared key constants.
 */
#include "app/model/upgrades/StoredValues.h"

#include <exception>

namespace app::model::upgrades {

const QString rootKey = QStringLiteral("root");
const QString modelTypeKey = QStringLiteral("model_type");
const QString itemsKey = QStringLiteral("items");
const QString marksListKey = QStringLiteral("marksList");
const QString preprocessorsListKey = QStringLiteral("preprocessorsList");

namespace {

// The registered conversions from text throw on a text that names no unit.
template <typename T>
T converted(const QVariant& value, const T& fallback)
{
    if (value.userType() == qMetaTypeId<T>())
        return value.value<T>();
    // convert() changes the variant it is called on, so it gets a copy of the caller's value.
    QVariant copy = value;
    try {
        if (copy.convert(qMetaTypeId<T>()))
            return copy.value<T>();
    } catch (const std::exception&) {
    }
    return fallback;
}

} // namespace

toolbox::paper::universal_t storedLength(const QVariant& value)
{
    return converted(value, toolbox::paper::universal_t());
}

GapValues storedGapValues(const QVariant& value)
{
    return converted(value, GapValues());
}

QVariantList rewriteItemsOfClass(const QVariantList& items, const QString& modelType,
                                 const std::function<QVariantMap(QVariantMap)>& rewrite)
{
    QVariantList rewritten = items;
    for (QVariant& item : rewritten) {
        // An item that is no map becomes an empty map here, so its class reads as an empty text.
        const QVariantMap map = item.toMap();
        if (map.value(modelTypeKey).toString() == modelType)
            item = rewrite(map);
    }
    return rewritten;
}

ContentPlacement storedContentPlacement(const QVariantMap& root)
{
    // toString() turns a stored number into its digits, so the number 1 and the text "1" both give
    // CenteredSheet; an absent key gives an empty text and so Unknown.
    const QString placement = root.value(QStringLiteral("contentPlacement")).toString();
    if (placement == QLatin1String("FixedSheet") || placement == QLatin1String("0"))
        return ContentPlacement::FixedSheet;
    if (placement == QLatin1String("CenteredSheet") || placement == QLatin1String("1"))
        return ContentPlacement::CenteredSheet;
    if (placement == QLatin1String("MinimalSheet") || placement == QLatin1String("2"))
        return ContentPlacement::MinimalSheet;
    return ContentPlacement::Unknown;
}

} // namespace app::model::upgrades

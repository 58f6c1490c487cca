#pragma once

#include "app/model/GapValues.h"
#include "toolbox/units/multi_unit.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace app::model::upgrades {

// Keys of the stored document map that every later format shares.
extern const QString rootKey;
extern const QString modelTypeKey;
extern const QString itemsKey;
extern const QString marksListKey;
extern const QString preprocessorsListKey;

// A stored value as a length, converted the way QVariant converts; the empty
// length when it is none.
toolbox::paper::universal_t storedLength(const QVariant& value);

// A stored value as a gap list, converted the way QVariant converts; an empty
// list in points when it is none.
GapValues storedGapValues(const QVariant& value);

// The items of a list, each map of class modelType replaced by what rewrite
// makes of it; other items are kept as they are.
QVariantList rewriteItemsOfClass(const QVariantList& items, const QString& modelType,
                                 const std::function<QVariantMap(QVariantMap)>& rewrite);

// The content placement mode of formats before 20250405, stored under
// "contentPlacement" as its name or its number.
enum class ContentPlacement { FixedSheet, CenteredSheet, MinimalSheet, Unknown };

// The placement of a root map; Unknown for a text that names none, in any
// other letter case too.
ContentPlacement storedContentPlacement(const QVariantMap& root);

} // namespace app::model::upgrades

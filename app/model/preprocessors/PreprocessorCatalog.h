#pragma once

#include "app/model/CatalogRow.h"

#include <QVector>

namespace app::model {

// The kinds a user can add, in menu order, with their display labels. Built
// once, in the interface language of that moment.
const QVector<CatalogRow>& preprocessorCatalog();

} // namespace app::model

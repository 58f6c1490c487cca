#pragma once

#include "app/model/CatalogRow.h"

#include <QVector>

namespace app::model {

// The mark kinds the marks list accepts, grouped as the add-mark menu shows
// them. Labels are translated once, in the language installed at first use.
const QVector<CatalogRow>& marksCatalog();

} // namespace app::model

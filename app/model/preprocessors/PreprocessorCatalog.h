#pragma once

#include <QString>
#include <QVector>

namespace app::model {

struct sPreprocessorCatalogRow
{
    // The item class created for the row; empty for a separator or a heading.
    QString typeName;
    // Translated, except the separators' "-".
    QString label;
};

// The kinds a user can add, in menu order, with their display labels. Built
// once, in the interface language of that moment.
const QVector<sPreprocessorCatalogRow>& preprocessorCatalog();

} // namespace app::model

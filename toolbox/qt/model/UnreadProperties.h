#pragma once

#include <QList>
#include <QString>

namespace toolbox::qt::model {

// A property whose stored value could not be read, so that it took its default.
struct sUnreadProperty
{
    // From the document's root: "sheetWidth", "marksList.items[2].size".
    QString keyPath;
    QString reason;
};

using UnreadProperties = QList<sUnreadProperty>;

} // namespace toolbox::qt::model

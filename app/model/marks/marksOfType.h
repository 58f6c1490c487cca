#pragma once

#include "app/model/marks/MarksList.h"

#include <QList>

#include <memory>

namespace app::model {

// The items of the list that are of class Mark or derive from it, in list
// order; none without a list.
template <typename Mark>
QList<std::shared_ptr<Mark>> marksOfType(const MarksList* list)
{
    QList<std::shared_ptr<Mark>> marks;
    if (!list)
        return marks;
    for (const QVariant& entry : list->get_items()) {
        if (auto mark = std::dynamic_pointer_cast<Mark>(toolbox::qt::model::storeIn(entry)))
            marks.append(mark);
    }
    return marks;
}

} // namespace app::model

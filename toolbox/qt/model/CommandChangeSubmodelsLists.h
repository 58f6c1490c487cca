#pragma once

#include "toolbox/qt/model/CommandModel.h"

#include <QVariantList>

namespace toolbox::qt::model {

class SubmodelsList;

// A change of a list's items. Holds the list itself, not a key path, and
// never merges.
class CommandChangeSubmodelsLists : public CommandModel
{
public:
    CommandChangeSubmodelsLists(SubmodelsList* list, const QVariantList& oldItems, const QVariantList& newItems);

protected:
    void apply() override;
    void cancel() override;

private:
    void writeItems(const QVariantList& items) const;

    QVariantList m_oldItems;
    QVariantList m_newItems;
};

} // namespace toolbox::qt::model

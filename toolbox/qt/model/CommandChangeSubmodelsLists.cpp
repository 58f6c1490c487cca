/*
 * Swaps a list's whole item sequence on undo and redo. The empty key path is not resolved, since
 * writeItems() calls set_items() on the list directly.
 */
#include "toolbox/qt/model/CommandChangeSubmodelsLists.h"

#include "toolbox/qt/model/Document.h"
#include "toolbox/qt/model/SubmodelsList.h"

namespace toolbox::qt::model {

CommandChangeSubmodelsLists::CommandChangeSubmodelsLists(SubmodelsList* list, const QVariantList& oldItems,
                                                         const QVariantList& newItems)
    : CommandModel(list, QString())
    , m_oldItems(oldItems)
    , m_newItems(newItems)
{
}

void CommandChangeSubmodelsLists::apply()
{
    writeItems(m_newItems);
}

void CommandChangeSubmodelsLists::cancel()
{
    writeItems(m_oldItems);
}

void CommandChangeSubmodelsLists::writeItems(const QVariantList& items) const
{
    auto* list = static_cast<SubmodelsList*>(store());
    // Held until return, so that set_items() records no new command while one is being replayed.
    const silencerPtr quiet = list->document()->silencer();
    list->set_items(items);
}

} // namespace toolbox::qt::model

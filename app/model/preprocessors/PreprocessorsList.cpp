/*
 * Guards and orders the preprocessor items held by the base list. Each incoming item is matched to
 * its catalog row, and the same lookup supplies the text from which setupItem makes the label.
 * Moves and reads work on the variant list of get_items, from which preprocessors() unwraps typed
 * pointers.
 */
#include "app/model/preprocessors/PreprocessorsList.h"

#include "app/model/preprocessors/PreprocessorCatalog.h"

namespace app::model {

using toolbox::qt::model::DataStorePtr;

namespace {

// The catalog row of the item's class; throws for an item the list refuses.
const CatalogRow& preprocessorRow(const DataStorePtr& item)
{
    return catalogRowOf<PreprocessorParameters>(
        item, preprocessorCatalog(), "PreprocessorsList got an item that does not inherit PreprocessorParameters",
        "PreprocessorsList got unknown item");
}

} // namespace

PreprocessorsList::PreprocessorsList(toolbox::qt::model::Document* doc)
    : SubmodelsList(doc)
{
}

QVariantList PreprocessorsList::supportedTypeNames() const
{
    return menuEntries(preprocessorCatalog());
}

int PreprocessorsList::move(int index, bool up)
{
    QVariantList items = get_items();
    const int target = up ? index - 1 : index + 1;
    // With three items, moving index 0 up gives target -1 and moving index 2 down gives 3; both
    // leave before set_items, so nothing changes.
    if (index < 0 || index >= items.size() || target < 0 || target >= items.size())
        return -1;
    items.swapItemsAt(index, target);
    set_items(items);
    return target;
}

QList<PreprocessorParametersPtr> PreprocessorsList::preprocessors() const
{
    QList<PreprocessorParametersPtr> result;
    for (const QVariant& item : get_items()) {
        // An entry that holds no preprocessor is dropped, so positions here can differ from list
        // indexes.
        if (auto preprocessor = std::dynamic_pointer_cast<PreprocessorParameters>(toolbox::qt::model::storeIn(item)))
            result.append(std::move(preprocessor));
    }
    return result;
}

bool PreprocessorsList::insertAfter(int index, const DataStorePtr& item)
{
    // Called only for its exception; the row is not needed.
    preprocessorRow(item);
    return SubmodelsList::insertAfter(index, item);
}

bool PreprocessorsList::replace(int index, const DataStorePtr& item)
{
    preprocessorRow(item);
    return SubmodelsList::replace(index, item);
}

void PreprocessorsList::setupItem(const DataStorePtr& item)
{
    QStringList taken;
    for (const PreprocessorParametersPtr& preprocessor : preprocessors())
        taken.append(preprocessor->label());
    const QString label = numberedLabel(preprocessorRow(item).label, taken);
    // The static cast is valid because preprocessorRow has already thrown for any other type.
    std::static_pointer_cast<PreprocessorParameters>(item)->setLabel(label);
}

} // namespace app::model

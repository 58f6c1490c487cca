#include "app/model/preprocessors/PreprocessorsList.h"

#include "app/model/preprocessors/PreprocessorCatalog.h"
#include "toolbox/error/exception.h"

#include <QVariantMap>

#include <algorithm>

namespace app::model {

using toolbox::qt::model::DataStorePtr;

PreprocessorsList::PreprocessorsList(toolbox::qt::model::Document* doc)
    : SubmodelsList(doc)
{
}

QVariantList PreprocessorsList::supportedTypeNames() const
{
    QVariantList entries;
    for (const sPreprocessorCatalogRow& row : preprocessorCatalog())
        entries.append(QVariantMap{{QStringLiteral("id"), row.typeName}, {QStringLiteral("name"), row.label}});
    return entries;
}

int PreprocessorsList::move(int index, bool up)
{
    QVariantList items = get_items();
    const int target = up ? index - 1 : index + 1;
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
        if (auto preprocessor = std::dynamic_pointer_cast<PreprocessorParameters>(toolbox::qt::model::storeIn(item)))
            result.append(std::move(preprocessor));
    }
    return result;
}

void PreprocessorsList::setupItem(const DataStorePtr& item)
{
    const auto preprocessor = std::dynamic_pointer_cast<PreprocessorParameters>(item);
    if (!preprocessor)
        throw toolbox::error::exception("PreprocessorsList got an item that does not inherit PreprocessorParameters",
                                        false);

    const QString className = preprocessor->typeName();
    const QVector<sPreprocessorCatalogRow>& catalog = preprocessorCatalog();
    const auto row = std::find_if(catalog.begin(), catalog.end(),
                                  [&](const sPreprocessorCatalogRow& entry) { return entry.typeName == className; });
    if (row == catalog.end())
        throw toolbox::error::exception("PreprocessorsList got unknown item", false);

    preprocessor->setLabel(numberedLabel(row->label));
}

QString PreprocessorsList::numberedLabel(const QString& baseLabel) const
{
    const QList<PreprocessorParametersPtr> items = preprocessors();
    const QString pattern = baseLabel + QStringLiteral(" #%1");
    for (int number = 1;; ++number) {
        const QString candidate = pattern.arg(number);
        const bool taken = std::any_of(items.begin(), items.end(),
                                       [&](const PreprocessorParametersPtr& item) { return item->label() == candidate; });
        if (!taken)
            return candidate;
    }
}

} // namespace app::model

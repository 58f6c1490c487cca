#pragma once

#include "app/model/preprocessors/PreprocessorParameters.h"
#include "toolbox/qt/model/SubmodelsList.h"

#include <QList>
#include <QVariantList>

#include <memory>

namespace app::model {

// The ordered chain of preprocessor items of a job. Takes only items of the
// catalog's kinds and gives each new one a label numbered to be unique in
// the list.
class PreprocessorsList : public toolbox::qt::model::SubmodelsList
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit PreprocessorsList(toolbox::qt::model::Document* doc);

    // One map per catalog row, separators and headings included: "id" is the
    // type name to append, "name" the label.
    Q_INVOKABLE QVariantList supportedTypeNames() const;
    // Swaps the item with its neighbour above or below as one undoable step;
    // returns the item's new index, or -1 when there is no such neighbour.
    Q_INVOKABLE int move(int index, bool up);

    QList<PreprocessorParametersPtr> preprocessors() const;

    // Throw toolbox::error::exception for an item that is not a preprocessor
    // or whose class is not in the catalog, before anything changes, so that
    // a refusal leaves neither the list nor the undo history touched.
    bool insertAfter(int index, const toolbox::qt::model::DataStorePtr& item) override;
    bool replace(int index, const toolbox::qt::model::DataStorePtr& item) override;

protected:
    // Labels the new item with the first number free in the whole list.
    void setupItem(const toolbox::qt::model::DataStorePtr& item) override;
};

using PreprocessorsListPtr = std::shared_ptr<PreprocessorsList>;
using PreprocessorsListConstPtr = std::shared_ptr<const PreprocessorsList>;

} // namespace app::model

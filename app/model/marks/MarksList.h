#pragma once

#include "toolbox/qt/model/SubmodelsList.h"

#include <QVariantList>

namespace app::model {

// The printer's marks of one job, in order. Accepts the kinds of the marks
// catalog, labels each new item with the first free number of its kind, and
// announces every change of the list or of an item on the message bus.
class MarksList : public toolbox::qt::model::SubmodelsList
{
    Q_OBJECT

public:
    // Published with the list as sender and no payload.
    static const char* const changedSubject;

    Q_INVOKABLE explicit MarksList(toolbox::qt::model::Document* doc);

    // The catalog rows for the add-mark menu: maps with "id" (the class name,
    // empty for group headers and separators) and "name" (the label).
    Q_INVOKABLE QVariantList supportedTypeNames() const;

    // Throw toolbox::error::exception for an item that is not a mark or whose
    // class is not in the catalog, before anything changes, so that a refusal
    // leaves neither the list nor the undo history touched.
    bool insertAfter(int index, const toolbox::qt::model::DataStorePtr& item) override;
    bool replace(int index, const toolbox::qt::model::DataStorePtr& item) override;

    void deserialize(const QVariantMap& map, bool resetFirst) override;
    void notifyUpdated() override;

protected:
    // Labels the new item with the first free number of its kind.
    void setupItem(const toolbox::qt::model::DataStorePtr& item) override;

private:
    void publishChange();
};

} // namespace app::model

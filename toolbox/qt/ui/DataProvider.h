#pragma once

#include "toolbox/qt/model/PathListener.h"
#include "toolbox/qt/ui/DataProviderBase.h"

#include <memory>

namespace toolbox::qt::model {
class DataStore;
}

namespace toolbox::qt::ui {

// A provider for one value of a data store, named by its key ("name" or
// "list[index]"). Every change of that value, by the user, by undo or by
// loading, is announced as valueChanged.
class DataProvider : public DataProviderBase
{
    Q_OBJECT
    Q_PROPERTY(QVariant minBound READ getMinBound NOTIFY minBoundChanged)
    Q_PROPERTY(QVariant maxBound READ getMaxBound NOTIFY maxBoundChanged)

public:
    DataProvider(toolbox::qt::model::DataStore* store, const QString& key, const QVariantMap& options);

    // Null once the store is gone.
    toolbox::qt::model::DataStore* store();
    const toolbox::qt::model::DataStore* store() const;

    QVariant read() const override;
    void write(const QVariant& value) override;

    // Shown in the current unit, so they change with it; 0 and 1 once the
    // store is gone.
    QVariant getMinBound() const;
    QVariant getMaxBound() const;

signals:
    void minBoundChanged();
    void maxBoundChanged();

protected slots:
    void onSystemUnitsChanged() override;

private:
    std::shared_ptr<toolbox::qt::model::PathListener> m_listener;
};

} // namespace toolbox::qt::ui

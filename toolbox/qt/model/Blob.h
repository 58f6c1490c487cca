#pragma once

#include "toolbox/qt/model/DataProperty.h"
#include "toolbox/qt/model/DataStore.h"

#include <QByteArray>

namespace toolbox::qt::model {

// A store holding one byte array, undone and stored like any other value.
class Blob : public DataStore
{
    Q_OBJECT
    Q_PROPERTY(QByteArray data READ get_data WRITE set_data NOTIFY dataChanged)

public:
    Q_INVOKABLE explicit Blob(toolbox::qt::model::Document* doc);

    QByteArray get_data() const { return m_data.get(); }
    void set_data(const QByteArray& data) { m_data.set(data); }

signals:
    void dataChanged();

protected:
    // New bytes over non-empty bytes always count as a change: large contents
    // are not compared byte by byte.
    bool valueShouldReplaceValue(QVariant& value, const sDataPropertyInfo& info, const QString& name) override;

private:
    DataProperty<QByteArray> m_data{this, "data"};
};

} // namespace toolbox::qt::model

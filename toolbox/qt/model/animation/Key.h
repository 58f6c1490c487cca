#pragma once

#include "toolbox/qt/model/DataProperty.h"
#include "toolbox/qt/model/DataStore.h"
#include "toolbox/qt/model/animation/Interpolation.h"

#include <QVariant>

namespace toolbox::qt::model::animation {

// One key frame: a time and the value the animated property has then.
class Key : public DataStore
{
    Q_OBJECT
    Q_PROPERTY(toolbox::qt::model::animation::time_t time READ get_time WRITE set_time NOTIFY timeChanged)
    Q_PROPERTY(QVariant value READ get_value WRITE set_value NOTIFY valueChanged)

public:
    Q_INVOKABLE explicit Key(toolbox::qt::model::Document* doc);

    time_t get_time() const { return m_time.get(); }
    void set_time(time_t time) { m_time.set(time); }
    QVariant get_value() const { return get_dataProperty(QStringLiteral("value")); }
    void set_value(const QVariant& value) { set_dataProperty(QStringLiteral("value"), value); }

signals:
    void timeChanged();
    void valueChanged();

protected:
    // The value is kept as given, of whatever type the animated property has.
    bool assignProperty(const QString& name, sDataPropertyInfo& info, const QVariant& value) override;

private:
    DataProperty<time_t> m_time{this, "time"};
};

} // namespace toolbox::qt::model::animation

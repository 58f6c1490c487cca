#pragma once

#include "toolbox/qt/model/DataProperty.h"
#include "toolbox/qt/model/SubmodelsList.h"
#include "toolbox/qt/model/animation/Interpolation.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

namespace toolbox::qt::model::animation {

class Key;

// The keys of one model value, named by its key path from the document's
// root, and the interpolator that fills the time between them.
class Animation : public SubmodelsList
{
    Q_OBJECT
    Q_PROPERTY(QString keyPath READ get_keyPath WRITE set_keyPath NOTIFY keyPathChanged)
    Q_PROPERTY(QString interpolator READ get_interpolator WRITE set_interpolator NOTIFY interpolatorChanged)

public:
    Q_INVOKABLE Animation(toolbox::qt::model::Document* doc, const QString& keyPath);
    Q_INVOKABLE explicit Animation(toolbox::qt::model::Document* doc);

    QString get_keyPath() const { return m_keyPath.get(); }
    void set_keyPath(const QString& keyPath) { m_keyPath.set(keyPath); }
    QString get_interpolator() const { return m_interpolator.get(); }
    void set_interpolator(const QString& name) { m_interpolator.set(name); }

    // The interpolator named, for the type of the animated value; throws a
    // non-fatal toolbox::error::exception when there is none.
    IKeyInterpolatorPtr interpolationFunction();
    void setInterpolationFunction(const IKeyInterpolatorPtr& interpolator);

    // Adds a key without recording an undo step.
    void addKeyVariant(time_t time, const QVariant& value);
    // Removes the first key at that time; false when there is none.
    bool removeKey(time_t time);

    // The value at time t: the current value counts as the value at time 0.
    QVariant variantForTime(time_t t);

signals:
    void keyPathChanged();
    void interpolatorChanged();

protected:
    bool validateItemType(const DataStorePtr& item) override;
    void dataPropertyUpdated(const QString& name) override;

private:
    QVariant currentValue() const;
    QList<std::shared_ptr<Key>> keys() const;
    QList<std::shared_ptr<Key>> keysByTime() const;

    DataProperty<QString> m_keyPath{this, "keyPath"};
    DataProperty<QString> m_interpolator{this, "interpolator"};
    IKeyInterpolatorPtr m_interpolation;
};

} // namespace toolbox::qt::model::animation

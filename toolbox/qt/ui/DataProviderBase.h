#pragma once

#include "toolbox/qt/ui/DataTransformer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace toolbox::qt::ui {

// Publishes one value of a target object to a QML input control, with what a
// numeric field needs: unit text, decimals, step, scale. Lengths are shown in
// the user's current unit. The provider does not own its target and survives it.
//
// The creator calls setupTransformer() once after construction.
class DataProviderBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ getValue WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString units READ getUnits NOTIFY unitsChanged)
    Q_PROPERTY(int precision READ getPrecision NOTIFY precisionChanged)
    Q_PROPERTY(double step READ getStep NOTIFY stepChanged)
    Q_PROPERTY(double scale READ getScale CONSTANT)

public:
    // Options "precision", "step" and "scale" override the defaults 2, 1.0 and 1.0.
    DataProviderBase(QObject* target, const QString& key, const QVariantMap& options);

    virtual QVariant toInterface(const QVariant& value) const;
    virtual QVariant toModel(const QVariant& value) const;
    virtual QVariant read() const = 0;
    virtual void write(const QVariant& value) = 0;
    // Chooses the length transformer from the type of the value now held.
    virtual void setupTransformer();

    QVariant getValue() const;
    void setValue(const QVariant& value);
    QString getUnits() const;
    int getPrecision() const;
    double getStep() const;
    double getScale() const { return m_scale; }

signals:
    void valueChanged();
    void unitsChanged();
    void precisionChanged();
    void stepChanged();

protected slots:
    // Announces everything shown in the current unit.
    virtual void onSystemUnitsChanged();

protected:
    QObject* target() const { return m_target; }
    const QString& key() const { return m_key; }
    bool isTransformerReady() const { return m_transformerReady; }
    // For subclasses that show a value depending on the current unit.
    void installTransformer(const DataTransformerPtr& transformer, bool unitsAware);

private:
    bool showsTenths() const;

    bool m_transformerReady = false;
    QPointer<QObject> m_target;
    QString m_key;
    bool m_unitsAware = false;
    DataTransformerPtr m_transformer;
    int m_precision = 2;
    double m_step = 1.0;
    double m_scale = 1.0;
};

} // namespace toolbox::qt::ui

/*
 * Carries a value between a target object and an input control: getValue reads through the
 * subclass and converts with toInterface, setValue converts with toModel and writes. Without a
 * transformer, values pass unchanged in both directions. What depends on the unit is computed at
 * each call from the manager's current unit, so a change of unit needs only the signals to be sent
 * again.
 */
#include "toolbox/qt/ui/DataProviderBase.h"

#include "toolbox/qt/ui/DataProvidersManager.h"
#include "toolbox/units/multi_unit.h"

#include <QCoreApplication>

namespace toolbox::qt::ui {

namespace units = toolbox::physical::units;

DataProviderBase::DataProviderBase(QObject* target, const QString& key, const QVariantMap& options)
    : m_target(target)
    , m_key(key)
{
    if (options.contains(QStringLiteral("precision")))
        m_precision = options.value(QStringLiteral("precision")).toInt();
    if (options.contains(QStringLiteral("step")))
        m_step = options.value(QStringLiteral("step")).toDouble();
    if (options.contains(QStringLiteral("scale")))
        m_scale = options.value(QStringLiteral("scale")).toDouble();
}

void DataProviderBase::installTransformer(const DataTransformerPtr& transformer, bool unitsAware)
{
    m_transformer = transformer;
    // Awareness of units is never withdrawn: a later call with false replaces the transformer
    // alone.
    m_unitsAware = m_unitsAware || unitsAware;
}

void DataProviderBase::setupTransformer()
{
    // A second pass would connect the unit signal again, and each change would then be announced
    // twice.
    if (m_transformerReady)
        return;
    // read() is pure virtual here, so this can not run from the base constructor; the target must
    // also already hold a value of its final type.
    const int type = read().userType();
    if (type == qMetaTypeId<paper::universal_t>())
        installTransformer(std::make_shared<DataTransformer_CurrentUnits<paper::universal_t>>(), true);
    else if (type == qMetaTypeId<paper::multi_t>())
        installTransformer(std::make_shared<DataTransformer_CurrentUnits<paper::multi_t>>(), true);
    // A subclass may have set this through installTransformer, so the connection does not depend
    // on the two types tested above.
    if (m_unitsAware) {
        connect(&DataProvidersManager::instance(), &DataProvidersManager::systemUnitsChanged, this,
                &DataProviderBase::onSystemUnitsChanged);
    }
    m_transformerReady = true;
}

QVariant DataProviderBase::toInterface(const QVariant& value) const
{
    return m_transformer ? m_transformer->toInterface(value) : value;
}

QVariant DataProviderBase::toModel(const QVariant& value) const
{
    return m_transformer ? m_transformer->toModel(value) : value;
}

QVariant DataProviderBase::getValue() const
{
    return m_target ? toInterface(read()) : QVariant(0);
}

void DataProviderBase::setValue(const QVariant& value)
{
    if (m_target)
        write(toModel(value));
}

QString DataProviderBase::getUnits() const
{
    if (!m_unitsAware)
        return QStringLiteral("??");
    // The unit's title as the interface's language writes it.
    return QCoreApplication::translate(
        "Units", units::lengthToString(DataProvidersManager::instance().getCurrentUnits()).c_str());
}

bool DataProviderBase::showsTenths() const
{
    const units::length current = DataProvidersManager::instance().getCurrentUnits();
    return m_unitsAware && (current == units::cm || current == units::in);
}

int DataProviderBase::getPrecision() const
{
    // With the default options, centimetres and inches get 3 decimals and a step of 0.1, while
    // other units keep 2 decimals and a step of 1.0.
    return showsTenths() ? m_precision + 1 : m_precision;
}

double DataProviderBase::getStep() const
{
    return showsTenths() ? m_step * 0.1 : m_step;
}

void DataProviderBase::onSystemUnitsChanged()
{
    emit valueChanged();
    emit unitsChanged();
    emit precisionChanged();
    emit stepChanged();
}

} // namespace toolbox::qt::ui

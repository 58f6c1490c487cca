/*
 * Converts lengths to plain numbers and back, asking the manager for the current unit at each
 * call, so a transformer stays valid when the unit changes.
 */
#include "toolbox/qt/ui/DataTransformer.h"

#include "toolbox/qt/ui/DataProvidersManager.h"
#include "toolbox/units/multi_unit.h"

namespace toolbox::qt::ui {

template <typename T>
QVariant DataTransformer_CurrentUnits<T>::toInterface(const QVariant& value) const
{
    const T length = value.value<T>();
    return static_cast<double>(length.get(DataProvidersManager::instance().getCurrentUnits()));
}

template <typename T>
QVariant DataTransformer_CurrentUnits<T>::toModel(const QVariant& value) const
{
    T length;
    length.set(DataProvidersManager::instance().getCurrentUnits(), value.toDouble());
    return QVariant::fromValue(length);
}

// The member bodies are not in the header, so each length type needs its instantiation here to
// link.
template class DataTransformer_CurrentUnits<paper::universal_t>;
template class DataTransformer_CurrentUnits<paper::multi_t>;

} // namespace toolbox::qt::ui

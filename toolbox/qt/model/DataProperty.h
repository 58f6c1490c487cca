#pragma once

#include "toolbox/qt/model/DataStore.h"

#include <memory>
#include <type_traits>

namespace toolbox::qt::model {

namespace detail {
template <typename T>
struct store_pointer : std::false_type
{
};
template <typename S>
struct store_pointer<std::shared_ptr<S>> : std::is_base_of<DataStore, S>
{
};
} // namespace detail

// Typed handle to one data property of its owner store. A child store is
// read as a shared pointer to the wanted store class (empty when it is of
// another class) and written as a DataStorePtr.
template <typename T>
class DataProperty
{
public:
    DataProperty(DataStore* owner, const char* name)
        : m_owner(owner)
        , m_name(name)
    {
    }

    T get() const
    {
        const QVariant& value = m_owner->get_dataProperty(QString::fromUtf8(m_name));
        if constexpr (detail::store_pointer<T>::value)
            return std::dynamic_pointer_cast<typename T::element_type>(storeIn(value));
        else
            return value.value<T>();
    }

    void set(const T& value)
    {
        if constexpr (detail::store_pointer<T>::value)
            m_owner->set_dataProperty(QString::fromUtf8(m_name), QVariant::fromValue(DataStorePtr(value)));
        else
            m_owner->set_dataProperty(QString::fromUtf8(m_name), QVariant::fromValue(value));
    }

    const char* name() const { return m_name; }

private:
    DataStore* m_owner;
    const char* m_name;
};

} // namespace toolbox::qt::model

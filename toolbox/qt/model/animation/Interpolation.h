#pragma once

#include <QMetaType>
#include <QVariant>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace toolbox::qt::model::animation {

// Its unit is the user's choice.
using time_t = std::uint32_t;

// Computes a value between two key values of one type.
class IKeyInterpolator
{
public:
    virtual ~IKeyInterpolator() = default;
    virtual std::string name() const = 0;
    virtual QVariant interpolate(const QVariant& from, const QVariant& to, double fraction) const = 0;
    virtual int typeId() const = 0;
};

using IKeyInterpolatorPtr = std::shared_ptr<IKeyInterpolator>;

template <typename T>
struct VariantTransformer
{
    // A value that does not convert counts as 0.
    static T fromVariant(const QVariant& value) { return value.value<T>(); }
    static QVariant toVariant(const T& value) { return QVariant::fromValue(value); }
};

template <typename T>
class KeyInterpolator : public IKeyInterpolator
{
public:
    using function_t = std::function<T(T from, T to, double fraction)>;

    KeyInterpolator(std::string name, function_t function)
        : m_name(std::move(name))
        , m_function(std::move(function))
    {
    }

    std::string name() const override { return m_name; }

    QVariant interpolate(const QVariant& from, const QVariant& to, double fraction) const override
    {
        return VariantTransformer<T>::toVariant(
            m_function(VariantTransformer<T>::fromVariant(from), VariantTransformer<T>::fromVariant(to), fraction));
    }

    int typeId() const override { return qMetaTypeId<T>(); }

private:
    std::string m_name;
    function_t m_function;
};

// The process-wide registry of interpolators, by value type and name.
class Interpolation
{
public:
    static Interpolation& instance();

    // Throws a non-fatal toolbox::error::exception when the type already has one of that name.
    void registerInterpolator(const std::string& name, int typeId, const IKeyInterpolatorPtr& interpolator);
    // With an empty name the type's first in name order; null when there is none.
    IKeyInterpolatorPtr findInterpolator(int typeId, const std::string& name) const;
    // "int.smooth", "float.smooth" and "double.smooth".
    void registerDefaultInterpolations();
    // Forgets every interpolator, as at start-up; for tests that share one process.
    void reset() { m_interpolators.clear(); }

    template <typename T>
    static T linear(T from, T to, double fraction)
    {
        const double from_ = static_cast<double>(from);
        return static_cast<T>(from_ + (static_cast<double>(to) - from_) * fraction);
    }

    // Eases in and out of nothing: starts fast, slows down, meets both ends.
    template <typename T>
    static T smooth(T from, T to, double fraction)
    {
        return linear(from, to, std::sin(fraction * M_PI / 2.0));
    }

private:
    Interpolation() = default;

    std::map<int, std::map<std::string, IKeyInterpolatorPtr>> m_interpolators;
};

} // namespace toolbox::qt::model::animation

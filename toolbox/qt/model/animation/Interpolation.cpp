/*
 * Keeps interpolators in one map per value type, each ordered by name, and answers lookups from
 * it.
 */
#include "toolbox/qt/model/animation/Interpolation.h"

#include "toolbox/error/exception.h"

namespace toolbox::qt::model::animation {

namespace {

template <typename T>
void registerSmooth(Interpolation& registry, const std::string& name)
{
    registry.registerInterpolator(name, qMetaTypeId<T>(),
                                  std::make_shared<KeyInterpolator<T>>(name, &Interpolation::smooth<T>));
}

} // namespace

Interpolation& Interpolation::instance()
{
    // Built on the first call and shared by all later ones.
    static Interpolation registry;
    return registry;
}

void Interpolation::registerInterpolator(const std::string& name, int typeId, const IKeyInterpolatorPtr& interpolator)
{
    // Names have to be unique within one type only; two types may use the same name.
    auto& named = m_interpolators[typeId];
    if (named.count(name)) {
        const std::string text = "Name " + name +
                                 " is already taken for the interpolation function, each interpolator must have "
                                 "unique name.";
        throw error::exception(text.c_str(), false);
    }
    named.emplace(name, interpolator);
}

IKeyInterpolatorPtr Interpolation::findInterpolator(int typeId, const std::string& name) const
{
    const auto type = m_interpolators.find(typeId);
    // The empty check protects the begin() below.
    if (type == m_interpolators.end() || type->second.empty())
        return nullptr;
    if (name.empty())
        return type->second.begin()->second;
    const auto found = type->second.find(name);
    return found == type->second.end() ? nullptr : found->second;
}

void Interpolation::registerDefaultInterpolations()
{
    // A second call without reset() throws here, as the name is taken. Results are cut to whole
    // numbers: from 0 to 10 at fraction 0.5 gives 7.07, stored as 7.
    registerSmooth<int>(*this, "int.smooth");
    registerSmooth<float>(*this, "float.smooth");
    registerSmooth<double>(*this, "double.smooth");
}

} // namespace toolbox::qt::model::animation

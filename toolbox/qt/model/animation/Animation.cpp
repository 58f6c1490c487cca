/*
 * Holds the keys of one animated value and computes what that value is at a requested time.
 * variantForTime() walks the keys in time order to find the two points around the time, then hands
 * them to the interpolator. interpolationFunction() finds that interpolator by value type and name
 * and keeps it in m_interpolation until the interpolator property changes. The current value and
 * its type are read from the document's root through the key path, so the root must be there
 * first.
 */
#include "toolbox/qt/model/animation/Animation.h"

#include "toolbox/error/exception.h"
#include "toolbox/qt/model/Document.h"
#include "toolbox/qt/model/access_point.h"
#include "toolbox/qt/model/animation/Key.h"

#include <algorithm>

namespace toolbox::qt::model::animation {

Animation::Animation(toolbox::qt::model::Document* doc, const QString& keyPath)
    : SubmodelsList(doc)
{
    registerDataProperty("keyPath", keyPath, boundNone(), boundNone(), Value);
    registerDataProperty("interpolator", QString(), boundNone(), boundNone(), Value);
}

Animation::Animation(toolbox::qt::model::Document* doc)
    : Animation(doc, QString())
{
}

bool Animation::validateItemType(const DataStorePtr& item)
{
    return std::dynamic_pointer_cast<Key>(item) != nullptr;
}

void Animation::dataPropertyUpdated(const QString& name)
{
    SubmodelsList::dataPropertyUpdated(name);
    if (name == QLatin1String("interpolator"))
        m_interpolation.reset();
}

IKeyInterpolatorPtr Animation::interpolationFunction()
{
    if (m_interpolation)
        return m_interpolation;
    const std::string name = get_interpolator().toStdString();
    const int typeId = access_point::keyPathValue(document()->root().get(), get_keyPath()).metaTypeId();
    IKeyInterpolatorPtr found = Interpolation::instance().findInterpolator(typeId, name);
    if (!found) {
        const std::string text = "Failed to find interpolator named " + name + " while loading Animation object.";
        throw error::exception(text.c_str(), false);
    }
    // Kept only after a successful search, so a failed one is tried again on the next call.
    m_interpolation = found;
    return m_interpolation;
}

void Animation::setInterpolationFunction(const IKeyInterpolatorPtr& interpolator)
{
    if (interpolator == m_interpolation)
        return;
    // The name is set first, because an update of this property clears m_interpolation in
    // dataPropertyUpdated().
    set_interpolator(QString::fromStdString(interpolator ? interpolator->name() : std::string()));
    m_interpolation = interpolator;
}

void Animation::addKeyVariant(time_t time, const QVariant& value)
{
    // Held until the function returns, so it also covers append(). The key is filled in before it
    // joins the list.
    const silencerPtr quiet = document()->silencer();
    auto key = std::make_shared<Key>(document());
    document()->registerStore(key);
    key->set_time(time);
    key->set_value(value);
    append(key);
}

bool Animation::removeKey(time_t time)
{
    // Item order matters here: i is also the index that erase() needs, which keysByTime() would
    // not give.
    const QList<std::shared_ptr<Key>> all = keys();
    for (int i = 0; i < all.size(); ++i) {
        if (all[i]->get_time() == time) {
            erase(i);
            return true;
        }
    }
    return false;
}

QVariant Animation::variantForTime(time_t t)
{
    QVariant previous = currentValue();
    time_t previousTime = 0;
    std::shared_ptr<Key> next;
    for (const std::shared_ptr<Key>& key : keysByTime()) {
        if (t < key->get_time()) {
            next = key;
            break;
        }
        previous = key->get_value();
        previousTime = key->get_time();
    }
    if (!next)
        return previous;
    const QVariant nextValue = next->get_value();
    // Equal ends need no interpolator, so a type without one can still hold a constant value.
    if (previous == nextValue)
        return previous;
    // previousTime <= t < next time, so the divisor is never 0. Keys at 10 and 30 with t = 15 give
    // 5 / 20 = 0.25; with a single key at 20, t = 5 also gives 0.25, counted from time 0.
    const double fraction = double(t - previousTime) / double(next->get_time() - previousTime);
    return interpolationFunction()->interpolate(previous, nextValue, fraction);
}

QVariant Animation::currentValue() const
{
    return access_point::keyPathValue(document()->root().get(), get_keyPath()).value();
}

// In item order; the list admits keys only.
QList<std::shared_ptr<Key>> Animation::keys() const
{
    QList<std::shared_ptr<Key>> result;
    for (const QVariant& item : get_items())
        result.append(std::dynamic_pointer_cast<Key>(storeIn(item)));
    return result;
}

// Sorted when asked, so that a key whose time was edited in place is still in order.
QList<std::shared_ptr<Key>> Animation::keysByTime() const
{
    QList<std::shared_ptr<Key>> sorted = keys();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->get_time() < b->get_time(); });
    return sorted;
}

} // namespace toolbox::qt::model::animation

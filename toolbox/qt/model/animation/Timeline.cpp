/*
 * Keeps a list of animations, at most one added per key path by addAnimation(), and plays them
 * into a copy of the document. documentSnapshotAtTime() gets the copy from snapshot(), which
 * refreshes it only if the document has changed, and applyStateAtTime() then overwrites the
 * animated values in it. The m_dirty flag, set by documentChanged, links the two sides.
 */
#include "toolbox/qt/model/animation/Timeline.h"

#include "toolbox/error/exception.h"
#include "toolbox/qt/model/Document.h"
#include "toolbox/qt/model/access_point.h"
#include "toolbox/qt/model/animation/Animation.h"

#include <QQmlEngine>

namespace toolbox::qt::model::animation {

Timeline::Timeline(toolbox::qt::model::Document* doc)
    : SubmodelsList(doc)
{
    connect(doc, &Document::documentChanged, this, [this] { m_dirty = true; });
}

bool Timeline::validateItemType(const DataStorePtr& item)
{
    return std::dynamic_pointer_cast<Animation>(item) != nullptr;
}

// The QML engine may take ownership of a parentless QObject returned from an invokable method and
// delete it, although the list still holds it by shared pointer.
Animation* Timeline::keptByCpp(Animation* animation)
{
    if (animation)
        QQmlEngine::setObjectOwnership(animation, QQmlEngine::CppOwnership);
    return animation;
}

Animation* Timeline::animationForKey(const QString& keyPath) const
{
    for (const QVariant& item : get_items()) {
        auto* animation = qobject_cast<Animation*>(storeIn(item).get());
        if (animation && animation->get_keyPath() == keyPath)
            return keptByCpp(animation);
    }
    return nullptr;
}

Animation* Timeline::addAnimation(const QString& keyPath)
{
    if (Animation* existing = animationForKey(keyPath))
        return existing;
    auto animation = std::make_shared<Animation>(document(), keyPath);
    {
        // Covers the set-up only: the scope ends before append(), which therefore runs without
        // this silencer.
        const silencerPtr quiet = document()->silencer();
        document()->registerStore(animation);
        const int typeId = access_point::keyPathValue(document()->root().get(), keyPath).metaTypeId();
        // The empty name asks for the type's first interpolator. A failure throws before append(),
        // so the list gains no animation.
        const IKeyInterpolatorPtr interpolator = Interpolation::instance().findInterpolator(typeId, std::string());
        if (!interpolator) {
            const std::string text = "Can not find interpolator for type presented by path " + keyPath.toStdString();
            throw error::exception(text.c_str(), false);
        }
        animation->setInterpolationFunction(interpolator);
    }
    append(animation);
    return keptByCpp(animation.get());
}

void Timeline::applyStateAtTime(DataStore* store, time_t t) const
{
    for (const QVariant& item : get_items()) {
        const auto animation = std::dynamic_pointer_cast<Animation>(storeIn(item));
        // The value is computed from the animation's own document; the given store only receives
        // it.
        access_point::keyPathValue(store, animation->get_keyPath()).setValue(animation->variantForTime(t));
    }
}

std::shared_ptr<Document> Timeline::snapshot() const
{
    if (!m_snapshot) {
        m_snapshot.reset(document()->cloneAsRawPtr({}));
    } else if (m_dirty) {
        // Refreshed in place, so callers that kept the pointer still hold the current snapshot.
        m_snapshot->root()->deserialize(document()->root()->serialize(), true);
    }
    // Cleared last: if the copying throws, the next call tries again.
    m_dirty = false;
    return m_snapshot;
}

std::shared_ptr<Document> Timeline::documentSnapshotAtTime(time_t t) const
{
    const std::shared_ptr<Document> copy = snapshot();
    applyStateAtTime(copy->root().get(), t);
    return copy;
}

} // namespace toolbox::qt::model::animation

#pragma once

#include "toolbox/qt/model/SubmodelsList.h"
#include "toolbox/qt/model/animation/Interpolation.h"

#include <QString>

#include <memory>

namespace toolbox::qt::model {
class Document;
}

namespace toolbox::qt::model::animation {

class Animation;

// One animation per key path over a document, and a copy of the document
// with every animated value set to its state at a given time.
class Timeline : public SubmodelsList
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit Timeline(toolbox::qt::model::Document* doc);

    // The animation of the path, made with the first interpolator of the
    // value's type when there is none yet; throws a non-fatal
    // toolbox::error::exception when that type has no interpolator.
    Q_INVOKABLE toolbox::qt::model::animation::Animation* addAnimation(const QString& keyPath);
    // Null when the path is not animated.
    Q_INVOKABLE toolbox::qt::model::animation::Animation* animationForKey(const QString& keyPath) const;

    // Writes every animated value at time t below the given store.
    void applyStateAtTime(DataStore* store, time_t t) const;
    // The same snapshot object on every call, brought to time t.
    std::shared_ptr<Document> documentSnapshotAtTime(time_t t) const;

protected:
    bool validateItemType(const DataStorePtr& item) override;

private:
    std::shared_ptr<Document> snapshot() const;
    // Animations belong to the list, never to the QML engine.
    static Animation* keptByCpp(Animation* animation);

    mutable std::shared_ptr<Document> m_snapshot;
    mutable bool m_dirty = true;
};

} // namespace toolbox::qt::model::animation

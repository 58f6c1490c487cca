#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace toolbox::qt::model {

class DataStore;

// A store and one of its property names, resolved from a key path such as
// "marks.items[2].enabled". Segments are separated by "."; "name[i]" picks an
// item of a list of stores, "name[*]" (or "name[-1]") every item, optionally
// filtered by class as "name<A, B>[*]"; a last segment "*" stands for the
// whole store. Holds a plain pointer: use it right after resolving.
class access_point
{
public:
    using pair_t = std::pair<DataStore*, QString>;
    using list_t = QList<pair_t>;

    access_point() = default;
    access_point(DataStore* store, const QString& key);

    DataStore* store() const { return m_store; }
    const QString& key() const { return m_key; }

    QVariant value() const;
    QVariant minBound() const;
    QVariant maxBound() const;
    int metaTypeId() const;
    void setValue(const QVariant& value) const;

    // Fills out with every (store, name) on the way, depth first; false when
    // the path does not resolve wholly (out keeps what was traced).
    static bool traceWholeOrPartialPath(DataStore* store, const QString& keyPath, list_t& out);
    static bool keyPathIsValid(DataStore* store, const QString& keyPath);
    static list_t traceWholePath(DataStore* store, const QString& keyPath);
    static access_point keyPathValue(DataStore* store, const QString& keyPath);
    // The topmost holder of the store and the path from it to keyPath.
    static access_point traceKeyPath(DataStore* store, const QString& keyPath);

private:
    bool isStoreItself() const;
    bool isItemKey() const;

    DataStore* m_store = nullptr;
    QString m_key;
};

} // namespace toolbox::qt::model

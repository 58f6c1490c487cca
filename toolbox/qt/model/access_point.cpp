/*
 * Resolves dotted key paths to pairs of store and property name, and reads or sets a property
 * through such a pair. traceWholeOrPartialPath() splits the path and traceSegments() walks it
 * recursively, one segment per level, adding a point before it descends. The other static lookups
 * build on that walk, except traceKeyPath(), which climbs from a store to its topmost holder. A
 * path that ends early makes the trace return false, while an unknown property name throws.
 */
#include "toolbox/qt/model/access_point.h"

#include "toolbox/error/exception.h"
#include "toolbox/qt/model/DataStore.h"

#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace toolbox::qt::model {

namespace {

// "name<A, B>[index]", parsed.
struct list_segment
{
    QString name;
    QStringList classes;
    bool everyItem = false;
    // A negative index other than -1 is a caller error: it addresses nothing.
    bool addressable = true;
    int index = 0;

    bool admits(const DataStore& item) const
    {
        // Compares the exact class name, namespace included, so an item of a derived class is not
        // admitted under the name of its base.
        return classes.isEmpty() || classes.contains(QString::fromLatin1(item.metaObject()->className()));
    }
};

bool isListSegment(const QString& segment)
{
    return segment.contains(QLatin1Char('['));
}

list_segment parseListSegment(const QString& segment)
{
    list_segment parsed;
    const int open = segment.indexOf(QLatin1Char('['));
    QString head = segment.left(open);
    const int angle = head.indexOf(QLatin1Char('<'));
    // For "items<A, B>[2]" this part yields the classes A and B and leaves "items" as the name.
    if (angle >= 0) {
        QString filter = head.mid(angle + 1);
        const int close = filter.indexOf(QLatin1Char('>'));
        if (close >= 0)
            filter.truncate(close);
        filter.remove(QRegularExpression(QStringLiteral("\\s")));
        parsed.classes = filter.split(QLatin1Char(','), Qt::SkipEmptyParts);
        head.truncate(angle);
    }
    parsed.name = head.trimmed();

    const int nextOpen = segment.indexOf(QLatin1Char('['), open + 1);
    QString indexText = segment.mid(open + 1, nextOpen < 0 ? -1 : nextOpen - open - 1);
    indexText.remove(QLatin1Char(']'));
    if (indexText == QLatin1String("*")) {
        parsed.everyItem = true;
        return parsed;
    }
    bool isNumber = false;
    const int index = indexText.toInt(&isNumber);
    // Text that is no number, as in "items[]", leaves index at 0 and so picks the first item.
    if (!isNumber)
        return parsed;
    if (index == -1)
        parsed.everyItem = true;
    else if (index < 0)
        parsed.addressable = false;
    else
        parsed.index = index;
    return parsed;
}

void requireProperty(const DataStore& store, const QString& name)
{
    if (!store.hasDataProperty(name))
        throw error::exception(("Wrong property name: " + name).toUtf8().constData(), false);
}

bool traceSegments(DataStore* store, const QStringList& segments, int first, access_point::list_t& out)
{
    if (!store)
        return false;
    const QString& segment = segments[first];
    const bool isLast = first == segments.size() - 1;
    // Plain pointers: the traced stores are held by the tree for the whole walk.
    std::vector<DataStore*> nextStores;

    if (!isListSegment(segment)) {
        if (segment == QLatin1String("*") && isLast) {
            // The point keeps "*" as its name, by which PathListener chooses modelChanged over
            // dataPropertyChanged.
            out.append({store, segment});
            return true;
        }
        requireProperty(*store, segment);
        out.append({store, segment});
        if (isLast)
            return true;
        nextStores.push_back(storeIn(store->get_dataProperty(segment)).get());
    } else {
        const list_segment parsed = parseListSegment(segment);
        requireProperty(*store, parsed.name);
        // The point names the list property without the index, so a listener hears of any change
        // to the list, and a last segment "items[1]" resolves to the list property itself.
        out.append({store, parsed.name});
        if (!parsed.addressable)
            return false;
        const QVariantList items = store->get_dataProperty(parsed.name).toList();
        if (parsed.everyItem) {
            for (const QVariant& item : items) {
                DataStore* itemStore = storeIn(item).get();
                // The class filter applies to this form only; an item picked by index is taken
                // whatever its class.
                if (itemStore && parsed.admits(*itemStore))
                    nextStores.push_back(itemStore);
            }
        } else if (parsed.index < items.size()) {
            nextStores.push_back(storeIn(items[parsed.index]).get());
        }
        if (isLast)
            return true;
    }

    // Reached with "items[*].size" on an empty list or "items[7].size" on a shorter one: there is
    // no store to descend into, so the path stays partly traced.
    if (nextStores.empty())
        return false;
    // The first branch that fails ends the walk, so the items after it add no points.
    for (DataStore* next : nextStores) {
        if (!traceSegments(next, segments, first + 1, out))
            return false;
    }
    return true;
}

} // namespace

access_point::access_point(DataStore* store, const QString& key)
    : m_store(store)
    , m_key(key)
{
}

bool access_point::isStoreItself() const
{
    return m_key.isEmpty();
}

bool access_point::isItemKey() const
{
    return isListSegment(m_key) && m_key.contains(QLatin1Char(']'));
}

QVariant access_point::value() const
{
    if (isStoreItself())
        return QVariant::fromValue(m_store);
    if (isItemKey()) {
        const list_segment parsed = parseListSegment(m_key);
        const QVariantList items = m_store->get_dataProperty(parsed.name).toList();
        // No single item answers to "[*]", a negative index or one past the end, so the result is
        // an invalid QVariant.
        if (parsed.everyItem || !parsed.addressable || parsed.index >= items.size())
            return {};
        return items[parsed.index];
    }
    return m_store->get_dataProperty(m_key);
}

QVariant access_point::minBound() const
{
    if (isStoreItself() || isItemKey())
        return {};
    return m_store->get_dataPropertyInfo(m_key).minimum;
}

QVariant access_point::maxBound() const
{
    if (isStoreItself() || isItemKey())
        return {};
    return m_store->get_dataPropertyInfo(m_key).maximum;
}

int access_point::metaTypeId() const
{
    if (isStoreItself() || isItemKey())
        return qMetaTypeId<DataStorePtr>();
    return m_store->get_dataPropertyInfo(m_key).valueType;
}

void access_point::setValue(const QVariant& value) const
{
    if (isStoreItself())
        throw error::exception("access_point can not set value without key.", false);
    m_store->set_dataProperty(m_key, value);
}

bool access_point::traceWholeOrPartialPath(DataStore* store, const QString& keyPath, list_t& out)
{
    out.clear();
    const QStringList segments = keyPath.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    // Empty parts were skipped, so "a..b" reads as "a.b", and a path with no names addresses the
    // store itself, marked by the empty key that isStoreItself() tests for.
    if (segments.isEmpty()) {
        out.append({store, QString()});
        return true;
    }
    return traceSegments(store, segments, 0, out);
}

bool access_point::keyPathIsValid(DataStore* store, const QString& keyPath)
{
    list_t traced;
    // False covers a path that ends early; a wrong property name still throws from
    // requireProperty().
    return traceWholeOrPartialPath(store, keyPath, traced);
}

access_point::list_t access_point::traceWholePath(DataStore* store, const QString& keyPath)
{
    list_t traced;
    if (!traceWholeOrPartialPath(store, keyPath, traced))
        throw error::exception("Given key path does not exists.", false);
    return traced;
}

access_point access_point::keyPathValue(DataStore* store, const QString& keyPath)
{
    // A successful trace holds at least one point, so last() has something to return. For
    // "items[*].size" it is the point of the last admitted item.
    const pair_t last = traceWholePath(store, keyPath).last();
    return access_point(last.first, last.second);
}

access_point access_point::traceKeyPath(DataStore* store, const QString& keyPath)
{
    QString prefix;
    DataStore* current = store;
    // Each turn puts the holder's name for the current store in front. A store at index 2 of a
    // list held as marks gives "items[2]", then "marks.items[2]", and keyPath "size" completes it
    // to "marks.items[2].size". The climb ends at the store without a root.
    while (DataStore* holder = current->root()) {
        const QString name = holder->submodelName(current);
        if (name.isEmpty())
            throw error::exception("Submodel is registered, but the master model has no valid key for it.", false);
        prefix = prefix.isEmpty() ? name : name + QLatin1Char('.') + prefix;
        current = holder;
    }
    if (prefix.isEmpty())
        return access_point(current, keyPath);
    if (keyPath.isEmpty())
        return access_point(current, prefix);
    return access_point(current, prefix + QLatin1Char('.') + keyPath);
}

} // namespace toolbox::qt::model

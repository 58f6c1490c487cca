#pragma once

#include "tools/acrohost/Failure.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace acrohost {

// Host objects of one kind behind opaque handles. A handle is a serial number
// that is never reused, so a stale handle is refused instead of reaching
// another object.
template <class Handle, class Object>
class Registry
{
public:
    using Key = std::uintptr_t;

    explicit Registry(const char* kind)
        : m_kind(kind)
    {
    }

    Handle add(std::unique_ptr<Object> object)
    {
        const Key key = m_next++;
        m_objects.emplace(key, std::move(object));
        return handle(key);
    }

    Object& get(Handle h) const
    {
        if (Object* object = find(key(h)))
            return *object;
        throw Failure(std::string("Unknown ") + m_kind + ".");
    }

    // The object found last is found again without a look-up: calls come in
    // runs on one object, a document's Cos objects above all.
    Object* find(Key k) const
    {
        if (k == m_lastKey)
            return m_last;
        const auto it = m_objects.find(k);
        if (it == m_objects.end())
            return nullptr;
        m_lastKey = k;
        m_last = it->second.get();
        return m_last;
    }

    // Unregisters the object; it goes when the caller lets go of it.
    std::unique_ptr<Object> take(Handle h)
    {
        get(h);
        const Key k = key(h);
        const auto it = m_objects.find(k);
        std::unique_ptr<Object> object = std::move(it->second);
        m_objects.erase(it);
        if (k == m_lastKey) {
            m_lastKey = 0;
            m_last = nullptr;
        }
        return object;
    }

    static Key key(Handle h) { return reinterpret_cast<Key>(h); }
    static Handle handle(Key k) { return reinterpret_cast<Handle>(k); }

private:
    const char* m_kind;
    Key m_next = 1;
    std::unordered_map<Key, std::unique_ptr<Object>> m_objects;
    // Keys start at 1: 0 finds nothing.
    mutable Key m_lastKey = 0;
    mutable Object* m_last = nullptr;
};

} // namespace acrohost

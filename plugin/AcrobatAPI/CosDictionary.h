#pragma once

#include "plugin/AcrobatAPI/CosObject.h"

#include <set>
#include <string>
#include <vector>

namespace acrobat::cos {

// Host enumeration callback that adds each key's text to the std::set<std::string>
// given as client data and always goes on.
ASBool dictionary_cosObjEnumProc(CosObj key, CosObj value, void* clientData);

class dictionary : public object
{
public:
    using object::object;

    static std::shared_ptr<dictionary> create(CosDoc document, eCosType type);

    // The key cache: filled from the host on first use, then kept. Keys the
    // host gains later are seen only when put through this wrapper.
    std::shared_ptr<const std::set<std::string>> fetchKeys() const;
    const std::set<std::string>& allKeys() const { return *fetchKeys(); }
    bool hasKey(const std::string& key) const;

    // The value under key; empty when absent or the null object.
    std::shared_ptr<object> cosObjForKey(const std::string& key) const;
    // The same when the value is a T, else empty.
    template <class T>
    std::shared_ptr<T> objectForKey(const std::string& key) const
    {
        return detail::borrowed<T>(handleForKey(key));
    }

    // The value reached by looking each key up in the dictionary the previous
    // key gave; empty when a key is absent or a step meets no dictionary.
    // std::invalid_argument "keyPath is empty" for an empty path.
    std::shared_ptr<object> cosObjForKeyPath(const std::vector<std::string>& keyPath) const;
    template <class T>
    std::shared_ptr<T> objectForKeyPath(const std::vector<std::string>& keyPath) const
    {
        const std::shared_ptr<object> found = cosObjForKeyPath(keyPath);
        return found ? detail::borrowed<T>(found->cosObject()) : nullptr;
    }

    void putObjectForKey(const std::string& key, const object& value);
    void removeObjectForKey(const std::string& key);

    // Makes a T in the dictionary's document and puts it under key: scalars
    // direct, arrays and dictionaries as the eCosType given says.
    template <class T, class... Args>
    std::shared_ptr<T> newObjectForKey(const std::string& key, Args&&... args)
    {
        std::shared_ptr<T> made = T::create(ownerDocument(), std::forward<Args>(args)...);
        putObjectForKey(key, *made);
        return made;
    }

    static bool hasType(CosType type) { return type == CosDict; }

private:
    CosObj handleForKey(const std::string& key) const;
    std::set<std::string>& keyCache() const;

    mutable std::shared_ptr<std::set<std::string>> m_keys;
};

} // namespace acrobat::cos

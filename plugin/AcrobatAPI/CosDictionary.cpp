/*
 * Reads and edits a host dictionary, fetching values from the host and caching just the set of key
 * names. One host enumeration fills the cache when keys are first asked for or a value is first
 * put. Later puts and removals made through the wrapper keep it in step.
 */
#include "plugin/AcrobatAPI/CosDictionary.h"

#include "plugin/AcrobatAPI/HostCopy.h"
#include "plugin/sdk/PICalls.h"

#include <stdexcept>

namespace acrobat::cos {

ASBool dictionary_cosObjEnumProc(CosObj key, CosObj, void* clientData)
{
    ASTCount length = 0;
    char* text = CosCopyNameStringValue(key, &length);
    static_cast<std::set<std::string>*>(clientData)->insert(acrobat::takeHostCopy(text, length));
    return true;
}

std::shared_ptr<dictionary> dictionary::create(CosDoc document, eCosType type)
{
    return std::make_shared<dictionary>(CosNewDict(document, type == indirect, 0), false);
}

std::set<std::string>& dictionary::keyCache() const
{
    if (!m_keys) {
        auto keys = std::make_shared<std::set<std::string>>();
        CosObjEnum(cosObject(), &dictionary_cosObjEnumProc, keys.get());
        // Stored only once the enumeration is done, so a failure in it leaves no half-filled
        // cache.
        m_keys = std::move(keys);
    }
    return *m_keys;
}

std::shared_ptr<const std::set<std::string>> dictionary::fetchKeys() const
{
    keyCache();
    return m_keys;
}

bool dictionary::hasKey(const std::string& key) const
{
    return keyCache().count(key) > 0;
}

CosObj dictionary::handleForKey(const std::string& key) const
{
    return CosDictGetKeyString(cosObject(), key.c_str());
}

std::shared_ptr<object> dictionary::cosObjForKey(const std::string& key) const
{
    return objectForKey<object>(key);
}

std::shared_ptr<object> dictionary::cosObjForKeyPath(const std::vector<std::string>& keyPath) const
{
    if (keyPath.empty())
        throw std::invalid_argument("keyPath is empty");
    std::shared_ptr<object> current = cosObjForKey(keyPath.front());
    for (auto key = keyPath.begin() + 1; current && key != keyPath.end(); ++key) {
        // Typed as a dictionary, so a scalar, array or stream midway ends the walk with an empty
        // result.
        const auto step = detail::borrowed<dictionary>(current->cosObject());
        current = step ? step->cosObjForKey(*key) : nullptr;
    }
    return current;
}

void dictionary::putObjectForKey(const std::string& key, const object& value)
{
    CosDictPutKeyString(cosObject(), key.c_str(), value.cosObject());
    // A first put fills the cache here, after the host has the key, so this insert then adds
    // nothing new.
    keyCache().insert(key);
}

void dictionary::removeObjectForKey(const std::string& key)
{
    CosDictRemoveKeyString(cosObject(), key.c_str());
    // An unfilled cache needs no edit: a later enumeration no longer meets the key.
    if (m_keys)
        m_keys->erase(key);
}

} // namespace acrobat::cos

#include "plugin/AcrobatAPI/CosDocument.h"

#include "plugin/AcrobatAPI/CosArray.h"
#include "plugin/AcrobatAPI/CosDictionary.h"
#include "plugin/AcrobatAPI/CosStream.h"
#include "plugin/AcrobatAPI/Nesting.h"
#include "plugin/sdk/PICalls.h"

#include <stdexcept>

namespace acrobat::cos {
namespace {

constexpr std::uint32_t kDirect = 0xFFFFFFFF;

// The source's copy is entered in the map as soon as it exists.
void remember(const object& source, const object& copy, document::CloneMap& map)
{
    if (source.isIndirect() && copy.isIndirect())
        map.emplace(source.cosId(), copy.cosId());
}

eCosType sameKindAs(const object& source)
{
    return source.isIndirect() ? indirect : direct;
}

} // namespace

document::document(CosDoc handle)
    : m_handle(handle)
{
}

std::shared_ptr<object> document::objectById(std::uint32_t number) const
{
    return std::make_shared<object>(CosDocGetObjByID(m_handle, number), true);
}

void document::destroyCopies(const CloneMap& map)
{
    for (const auto& copied : map)
        CosObjDestroy(CosDocGetObjByID(m_handle, copied.second));
}

std::shared_ptr<object> document::recursiveClone(const std::shared_ptr<object>& source, CloneMap& map)
{
    if (!source)
        return nullptr;
    const std::uint32_t number = source->cosId();
    if (number != kDirect) {
        const auto known = map.find(number);
        if (known != map.end())
            return objectById(known->second);
    }
    if (m_depth >= kMaxNesting)
        throw std::runtime_error("The objects to copy nest too deeply.");
    const Deeper deeper(m_depth);
    return cloneContents(*source, map);
}

std::shared_ptr<object> document::cloneContents(const object& source, CloneMap& map)
{
    switch (source.type()) {
    case CosDict: {
        const auto copy = dictionary::create(m_handle, sameKindAs(source));
        remember(source, *copy, map);
        copyEntries(source, *copy, map);
        return copy;
    }
    case CosArray: {
        const auto copy = array::create(m_handle, sameKindAs(source));
        remember(source, *copy, map);
        const array elements(source.cosObject(), true);
        for (int i = 0; i < elements.size(); ++i) {
            const auto element = std::make_shared<object>(elements.cosObjAt(i), true);
            copy->append(*recursiveClone(element, map));
        }
        return copy;
    }
    case CosStream: {
        // The host brings the data and the dictionary; the dictionary's values
        // are then replaced by their clones.
        const auto copy = std::make_shared<stream>(CosObjCopy(source.cosObject(), m_handle, false), false);
        remember(source, *copy, map);
        copyEntries(*stream(source.cosObject(), true).dictionary(), *copy->dictionary(), map);
        return copy;
    }
    default: {
        const auto copy = std::make_shared<object>(CosObjCopy(source.cosObject(), m_handle, false), false);
        remember(source, *copy, map);
        return copy;
    }
    }
}

void document::copyEntries(const object& sourceDictionary, object& copyDictionary, CloneMap& map)
{
    const dictionary from(sourceDictionary.cosObject(), true);
    dictionary to(copyDictionary.cosObject(), true);
    for (const std::string& key : *from.fetchKeys()) {
        const std::shared_ptr<object> value = from.cosObjForKey(key);
        if (value)
            to.putObjectForKey(key, *recursiveClone(value, map));
    }
}

} // namespace acrobat::cos

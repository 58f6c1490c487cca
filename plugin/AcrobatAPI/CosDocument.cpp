#include "plugin/AcrobatAPI/CosDocument.h"

#include "plugin/AcrobatAPI/HostCopy.h"
#include "plugin/AcrobatAPI/Nesting.h"
#include "plugin/sdk/PICalls.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace acrobat::cos {
namespace {

// The position that CosArrayInsert reads as the end.
constexpr ASTArraySize kAppend = 0x7FFFFFFE;

// A container's entries, taken in one enumeration: the key (null for an array
// element) and the value of each.
using Entries = std::vector<std::pair<CosObj, CosObj>>;

ASBool collectEntry(CosObj first, CosObj second, void* entries)
{
    static_cast<Entries*>(entries)->emplace_back(first, second);
    return true;
}

Entries entriesOf(CosObj container)
{
    Entries entries;
    CosObjEnum(container, &collectEntry, &entries);
    return entries;
}

std::string nameOf(CosObj key)
{
    ASTCount length = 0;
    char* text = CosCopyNameStringValue(key, &length);
    return takeHostCopy(text, length);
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
    const Copy copy = cloneHandle(source->cosObject(), map, true);
    return std::make_shared<object>(copy.handle, !copy.made);
}

document::Copy document::cloneHandle(CosObj source, CloneMap& map, bool keepNull)
{
    const bool indirect = CosObjIsIndirect(source);
    std::uint32_t number = 0;
    if (indirect) {
        number = CosObjGetID(source);
        const auto known = map.find(number);
        if (known != map.end())
            return {CosDocGetObjByID(m_handle, known->second), false};
    }
    if (m_depth >= kMaxNesting)
        throw std::runtime_error("The objects to copy nest too deeply.");
    const Deeper deeper(m_depth);
    return cloneContents(source, indirect, number, map, keepNull);
}

document::Copy document::cloneContents(CosObj source, bool indirect, std::uint32_t number, CloneMap& map, bool keepNull)
{
    // The source's copy is entered in the map as soon as it exists.
    const auto remember = [&](CosObj copy) {
        if (indirect && CosObjIsIndirect(copy))
            map.emplace(number, CosObjGetID(copy));
        return copy;
    };
    switch (CosObjGetType(source)) {
    case CosNull:
        if (!keepNull)
            return {CosObj{0}, false};
        return {remember(CosObjCopy(source, m_handle, false)), true};
    case CosDict: {
        const CosObj copy = remember(CosNewDict(m_handle, indirect, 0));
        copyEntries(source, copy, map);
        return {copy, true};
    }
    case CosArray: {
        const CosObj copy = remember(CosNewArray(m_handle, indirect, 0));
        copyElements(source, copy, map);
        return {copy, true};
    }
    case CosStream: {
        // The host brings the data and the dictionary; the dictionary's values
        // are then replaced by their clones.
        const CosObj copy = remember(CosObjCopy(source, m_handle, false));
        copyEntries(CosStreamDict(source), CosStreamDict(copy), map);
        return {copy, true};
    }
    default:
        return {remember(CosObjCopy(source, m_handle, false)), true};
    }
}

// Entries whose value is the null object are left out.
void document::copyEntries(CosObj sourceDictionary, CosObj copyDictionary, CloneMap& map)
{
    for (const auto& [key, value] : entriesOf(sourceDictionary)) {
        const Copy copy = cloneHandle(value, map, false);
        if (copy.handle.id == 0)
            continue;
        CosDictPutKeyString(copyDictionary, nameOf(key).c_str(), copy.handle);
        if (copy.made)
            CosObjRelease(copy.handle);
    }
}

void document::copyElements(CosObj sourceArray, CosObj copyArray, CloneMap& map)
{
    for (const auto& element : entriesOf(sourceArray)) {
        const Copy copy = cloneHandle(element.first, map, true);
        CosArrayInsert(copyArray, kAppend, copy.handle);
        if (copy.made)
            CosObjRelease(copy.handle);
    }
}

} // namespace acrobat::cos

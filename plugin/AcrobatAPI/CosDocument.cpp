/*
 * Deep-copies host objects into one document. The host copies a container whole; the walk then
 * goes through the source's entries and replaces each reference in the copy with the clone of its
 * object, descending into direct containers too. A map passed through the whole recursion ties
 * source numbers to copy numbers, so one map must serve one source document only. Each handle
 * travels with a flag telling whether the walk owns a reference to it or borrowed it.
 */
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

// A container's entries, taken in one enumeration: the key (null for an array
// element) and the value of each.
using Entries = std::vector<std::pair<CosObj, CosObj>>;

ASBool collectEntry(CosObj first, CosObj second, void* entries)
{
    static_cast<Entries*>(entries)->emplace_back(first, second);
    return true;
}

// The list is complete before the walk starts editing, so no enumeration from here is open during
// the recursion.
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
    // A copy made here is adopted; one found in the map is borrowed, so the wrapper takes a
    // reference.
    return std::make_shared<object>(copy.handle, !copy.made);
}

document::Copy document::cloneHandle(CosObj source, CloneMap& map, bool keepNull)
{
    return CosObjIsIndirect(source) ? cloneIndirect(source, map, keepNull) : cloneValue(source, 0, map, keepNull);
}

document::Copy document::cloneIndirect(CosObj source, CloneMap& map, bool keepNull)
{
    const std::uint32_t number = CosObjGetID(source);
    const auto known = map.find(number);
    if (known != map.end())
        return {CosDocGetObjByID(m_handle, known->second), false};
    return cloneValue(source, number, map, keepNull);
}

// number: the source's object number, 0 for a direct source.
document::Copy document::cloneValue(CosObj source, std::uint32_t number, CloneMap& map, bool keepNull)
{
    const CosType type = CosObjGetType(source);
    if (type == CosNull && !keepNull)
        return {CosObj{0}, false};
    const CosObj copy = CosObjCopy(source, m_handle, false);
    // The source's copy is entered in the map as soon as it exists.
    if (number != 0 && CosObjIsIndirect(copy))
        map.emplace(number, CosObjGetID(copy));
    // The map entry must come before this descent: if object 5 refers to 9 and 9 back to 5, the
    // second visit to 5 finds its copy and stops.
    if (type == CosDict || type == CosArray)
        cloneReferences(source, copy, type == CosArray, map);
    else if (type == CosStream)
        cloneReferences(CosStreamDict(source), CosStreamDict(copy), false, map);
    return {copy, true};
}

// Entries whose value is the null object are left out of dictionaries.
void document::cloneReferences(CosObj source, CosObj copy, bool isArray, CloneMap& map)
{
    // Every descent, by reference or through a direct container, passes here, so one counter
    // bounds the recursion.
    if (m_depth >= kMaxNesting)
        throw std::runtime_error("The objects to copy nest too deeply.");
    const Deeper deeper(m_depth);
    const Entries entries = entriesOf(source);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Array enumeration gives the element first; dictionary enumeration gives the key first
        // and the value second.
        const CosObj value = isArray ? entries[i].first : entries[i].second;
        const auto index = static_cast<ASTArraySize>(i);
        if (CosObjIsIndirect(value)) {
            const Copy clone = cloneIndirect(value, map, isArray);
            if (isArray) {
                // A link to nothing is the null element the host left there.
                if (clone.handle.id != 0)
                    CosArrayPut(copy, index, clone.handle);
            } else if (clone.handle.id != 0) {
                CosDictPutKeyString(copy, nameOf(entries[i].first).c_str(), clone.handle);
            } else {
                CosDictRemoveKeyString(copy, nameOf(entries[i].first).c_str());
            }
            // The container now refers to the clone, so the reference of its making is given back;
            // a borrowed handle has none to give.
            if (clone.made)
                CosObjRelease(clone.handle);
            continue;
        }
        // Direct values came over with the host's copy; only nested containers need a walk, and a
        // PDF stream is never direct.
        const CosType type = CosObjGetType(value);
        if (type == CosDict || type == CosArray) {
            // The counterpart of value inside the copy; indexes still match because array elements
            // are replaced, never removed.
            const CosObj inner =
                isArray ? CosArrayGet(copy, index) : CosDictGetKeyString(copy, nameOf(entries[i].first).c_str());
            cloneReferences(value, inner, type == CosArray, map);
        } else if (type == CosNull && !isArray) {
            CosDictRemoveKeyString(copy, nameOf(entries[i].first).c_str());
        }
    }
}

} // namespace acrobat::cos

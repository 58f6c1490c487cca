#pragma once

#include "plugin/AcrobatAPI/CosObject.h"

#include <cstdint>
#include <map>
#include <memory>

namespace acrobat::cos {

// A Cos document of the host; the wrapper does not own it.
class document
{
public:
    // Source object number to the number of its copy in this document.
    using CloneMap = std::map<std::uint32_t, std::uint32_t>;

    explicit document(CosDoc handle);

    CosDoc cosDoc() const { return m_handle; }

    std::shared_ptr<object> objectById(std::uint32_t number) const;

    // Copies source and everything it reaches into this document. Indirect
    // objects already in the map are not copied again, and each new indirect
    // copy enters the map as soon as it exists, so shared objects are copied
    // once and reference cycles end. Entries whose value is the null object
    // are left out of copied dictionaries. Throws std::runtime_error when the
    // objects nest deeper than any real file nests them.
    std::shared_ptr<object> recursiveClone(const std::shared_ptr<object>& source, CloneMap& map);

    // Destroys the copies the map lists (its values), which nothing may still use.
    void destroyCopies(const CloneMap& map);

    // The clone as a T; empty when it is not one.
    template <class T>
    std::shared_ptr<T> clone(const std::shared_ptr<object>& source, CloneMap& map)
    {
        const std::shared_ptr<object> copy = recursiveClone(source, map);
        return copy ? detail::borrowed<T>(copy->cosObject()) : nullptr;
    }

private:
    // A copy as a raw handle: made here, with the reference of its making, or
    // found in the map, borrowed. The walk keeps to raw handles, as a wrapper
    // would take and give back a reference of each value, each a host call.
    struct Copy
    {
        CosObj handle;
        bool made;
    };

    // keepNull: a null source (or a link to nothing) is copied too; without it
    // the copy is the null handle, not made.
    Copy cloneHandle(CosObj source, CloneMap& map, bool keepNull);
    Copy cloneIndirect(CosObj source, CloneMap& map, bool keepNull);
    Copy cloneValue(CosObj source, std::uint32_t number, CloneMap& map, bool keepNull);
    // The host copies a container whole without following its references:
    // only those, and the direct containers holding them, are walked here,
    // and each reference in copy is replaced by the clone of its object.
    void cloneReferences(CosObj source, CosObj copy, bool isArray, CloneMap& map);

    CosDoc m_handle;
    int m_depth = 0;
};

} // namespace acrobat::cos

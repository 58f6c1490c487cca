#pragma once

#include "PDF/Types/Geometry.h"
#include "plugin/AcrobatAPI/CosObject.h"

namespace acrobat::cos {

class array : public object
{
public:
    using object::object;

    static std::shared_ptr<array> create(CosDoc document, eCosType type);

    int size() const;
    void append(const object& element);
    // The element's handle as the host lends it, without a reference.
    CosObj cosObjAt(int index) const;
    std::string getStringAt(int index) const;
    void setAt(const object& element, int index);
    void insertAt(const object& element, int index);
    void removeAt(int index);

    // Makes a T in the array's document and appends it: scalars direct, arrays
    // and dictionaries as the eCosType given says.
    template <class T, class... Args>
    std::shared_ptr<T> appendNew(Args&&... args)
    {
        std::shared_ptr<T> made = T::create(ownerDocument(), std::forward<Args>(args)...);
        append(*made);
        return made;
    }

    static bool hasType(CosType type) { return type == CosArray; }
};

// An array of four numbers: x0, y0, x1, y1.
class rect : public array
{
public:
    using array::array;

    static std::shared_ptr<rect> create(CosDoc document, const pdf::RectTemplate<double>& value,
                                        eCosType type = direct);
    pdf::RectTemplate<double> rectangle() const;
};

} // namespace acrobat::cos

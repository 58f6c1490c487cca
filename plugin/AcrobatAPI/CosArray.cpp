/*
 * Forwards array operations to the host, keeping no elements or length here, so the host's array
 * is the only state. Elements go in as wrappers and come back as borrowed handles or text. The
 * rectangle type stores four real numbers in a fixed order and reads them back in that order.
 */
#include "plugin/AcrobatAPI/CosArray.h"

#include "plugin/AcrobatAPI/DebugStrings.h"
#include "plugin/sdk/PICalls.h"

namespace acrobat::cos {
namespace {

// The position that CosArrayInsert reads as the end.
constexpr ASTArraySize kAppend = 0x7FFFFFFE;

} // namespace

std::shared_ptr<array> array::create(CosDoc document, eCosType type)
{
    return std::make_shared<array>(CosNewArray(document, type == indirect, 0), false);
}

int array::size() const
{
    return CosArrayLength(cosObject());
}

void array::append(const object& element)
{
    CosArrayInsert(cosObject(), kAppend, element.cosObject());
}

CosObj array::cosObjAt(int index) const
{
    return CosArrayGet(cosObject(), index);
}

std::string array::getStringAt(int index) const
{
    return debug::CosAsString(cosObjAt(index));
}

void array::setAt(const object& element, int index)
{
    CosArrayPut(cosObject(), index, element.cosObject());
}

void array::insertAt(const object& element, int index)
{
    CosArrayInsert(cosObject(), index, element.cosObject());
}

void array::removeAt(int index)
{
    CosArrayRemoveNth(cosObject(), index);
}

std::shared_ptr<rect> rect::create(CosDoc document, const pdf::RectTemplate<double>& value, eCosType type)
{
    // The 4 is a size hint: the array starts empty and the loop appends each corner.
    auto made = std::make_shared<rect>(CosNewArray(document, type == indirect, 4), false);
    // The cast picks the float overload of number::create, as a plain double would be ambiguous
    // between int, std::int64_t and float.
    for (const double corner : {value.x0, value.y0, value.x1, value.y1})
        made->appendNew<number>(static_cast<float>(corner));
    return made;
}

pdf::RectTemplate<double> rect::rectangle() const
{
    double corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = CosFloatValue(cosObjAt(i));
    return {corners[0], corners[1], corners[2], corners[3]};
}

} // namespace acrobat::cos

/*
 * Ties one host reference to the lifetime of each wrapper and forwards queries to the host.
 * Factories make a new host object and mostly let the wrapper adopt its reference, while handles
 * borrowed from the host are acquired first; either way the destructor gives back exactly one. The
 * string type differs: its constructor always acquires, so its factory must release the reference
 * of the making.
 */
#include "plugin/AcrobatAPI/CosObject.h"

#include "plugin/AcrobatAPI/DebugStrings.h"
#include "plugin/AcrobatAPI/Release.h"
#include "plugin/sdk/PICalls.h"

namespace acrobat::cos {
namespace {

// A wrapper taking the one reference of an object just made.
template <class T>
std::shared_ptr<T> adopted(CosObj handle)
{
    return std::make_shared<T>(handle, false);
}

} // namespace

object::object(CosObj handle, bool acquire)
    : m_handle(acquire ? CosObjAcquire(handle) : handle)
{
}

object::~object()
{
    releaseInDestructor([this] { CosObjRelease(m_handle); });
}

std::uint32_t object::cosId() const
{
    // Direct objects have no number of their own, so the largest 32-bit value stands for none.
    return isIndirect() ? CosObjGetID(m_handle) : 0xFFFFFFFF;
}

bool object::isIndirect() const
{
    return CosObjIsIndirect(m_handle);
}

CosType object::type() const
{
    return CosObjGetType(m_handle);
}

bool object::operator==(const object& other) const
{
    return CosObjEqual(m_handle, other.m_handle);
}

std::string object::toString() const
{
    return debug::CosAsString(m_handle);
}

CosDoc object::ownerDocument() const
{
    return CosObjGetDoc(m_handle);
}

std::shared_ptr<name> name::create(CosDoc document, const std::string& text, eCosType type)
{
    // Passed as a C string, so the name ends at the first zero byte of text.
    return adopted<name>(CosNewNameFromString(document, type == indirect, text.c_str()));
}

std::string name::str() const
{
    return toString();
}

string::string(CosObj handle)
    : object(handle, true)
{
}

std::shared_ptr<string> string::create(CosDoc document, const std::string& bytes, eCosType type)
{
    // The length goes along with the data, so zero bytes inside are handed over too.
    const CosObj made = CosNewString(document, type == indirect, bytes.data(), static_cast<ASTArraySize>(bytes.size()));
    // The constructor takes a reference of its own; the one of the making is given back.
    auto wrapper = std::make_shared<string>(made);
    // References count 1 from the making, 2 with the wrapper, and 1 again after this.
    CosObjRelease(made);
    return wrapper;
}

std::string string::str() const
{
    return toString();
}

std::shared_ptr<number> number::create(CosDoc document, int value, eCosType type)
{
    return adopted<number>(CosNewInteger(document, type == indirect, value));
}

std::shared_ptr<number> number::create(CosDoc document, std::int64_t value, eCosType type)
{
    return adopted<number>(CosNewInteger64(document, type == indirect, value));
}

std::shared_ptr<number> number::create(CosDoc document, float value, eCosType type)
{
    return adopted<number>(CosNewFloat(document, type == indirect, value));
}

std::int32_t number::integer() const
{
    return CosIntegerValue(cosObject());
}

std::int64_t number::integer64() const
{
    return CosInteger64Value(cosObject());
}

float number::real() const
{
    return CosFloatValue(cosObject());
}

ASFixed number::fixed() const
{
    return CosFixedValue(cosObject());
}

std::string number::str() const
{
    // Integers print plainly and reals with six decimals: 3 gives 3, and 0.5 gives 0.500000.
    return toString();
}

namespace detail {

CosType typeOf(CosObj handle)
{
    return CosObjGetType(handle);
}

} // namespace detail
} // namespace acrobat::cos

#pragma once

#include "plugin/sdk/CosTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace acrobat::cos {

// How a new object is made: as an indirect object of its document, or direct.
enum eCosType : int { direct = 0, indirect = 1 };

namespace constants {
inline constexpr const char* parent = "Parent";
inline constexpr const char* resources = "Resources";
inline constexpr const char* contents = "Contents";
} // namespace constants

// One Cos object of the host, holding one host reference to it. Objects are
// handed out as shared pointers; an empty pointer means absent.
class object
{
public:
    // acquire: take a further reference (for a handle borrowed from the host);
    // without it the wrapper adopts the reference of an object just made.
    object(CosObj handle, bool acquire);
    virtual ~object();

    object(const object&) = delete;
    object& operator=(const object&) = delete;

    CosObj cosObject() const { return m_handle; }
    operator CosObj() const { return m_handle; }

    // The object number when indirect, else 0xFFFFFFFF.
    std::uint32_t cosId() const;
    bool isIndirect() const;
    CosType type() const;
    bool operator==(const object& other) const;
    std::string toString() const;

    static bool hasType(CosType) { return true; }

protected:
    CosDoc ownerDocument() const;

private:
    CosObj m_handle;
};

class name : public object
{
public:
    using object::object;

    static std::shared_ptr<name> create(CosDoc document, const std::string& text, eCosType type = direct);
    std::string str() const;
    static bool hasType(CosType type) { return type == CosName; }
};

class string : public object
{
public:
    explicit string(CosObj handle);

    static std::shared_ptr<string> create(CosDoc document, const std::string& bytes, eCosType type = direct);
    // The bytes up to the first zero byte.
    std::string str() const;
    static bool hasType(CosType type) { return type == CosString; }
};

class number : public object
{
public:
    using object::object;

    static std::shared_ptr<number> create(CosDoc document, int value, eCosType type = direct);
    static std::shared_ptr<number> create(CosDoc document, std::int64_t value, eCosType type = direct);
    static std::shared_ptr<number> create(CosDoc document, float value, eCosType type = direct);

    std::int32_t integer() const;
    std::int64_t integer64() const;
    float real() const;
    ASFixed fixed() const;
    std::string str() const;
    static bool hasType(CosType type) { return type == CosInteger || type == CosReal; }
};

namespace detail {

CosType typeOf(CosObj handle);

// A wrapper of a borrowed handle as T; empty for the null object and for an
// object of another type.
template <class T>
std::shared_ptr<T> borrowed(CosObj handle)
{
    const CosType type = typeOf(handle);
    if (type == CosNull || !T::hasType(type))
        return {};
    if constexpr (std::is_same_v<T, string>)
        return std::make_shared<string>(handle);
    else
        return std::make_shared<T>(handle, true);
}

} // namespace detail
} // namespace acrobat::cos

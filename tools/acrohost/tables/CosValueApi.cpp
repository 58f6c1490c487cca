/*
 * Reads numbers, names and strings out of Cos objects for a table of plug-in calls. A handle is
 * resolved and its type checked before MuPDF reads the value inside mupdf::guarded, so a wrong
 * type ends in a Failure rather than a default value. The numeric getters share one reading that
 * holds the value both as an integer and as a real, and differ in how they narrow it. The two
 * copying getters share one path that ends in host memory.
 */
#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/Failure.h"
#include "tools/acrohost/HostMemory.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/pdf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace acrohost::api {
namespace {

struct Number
{
    CosType type;
    ASInt64 integer; // integers and booleans (1 or 0)
    double real;
};

Number numberOf(CosObj obj, bool booleanCounts)
{
    const CosTarget target = resolveCos(obj);
    const CosType type = cosTypeOf(target);
    // Booleans pass only when the caller asks for it: the integer getters read true as 1, while
    // the float and fixed getters refuse it.
    if (type != CosInteger && type != CosReal && !(booleanCounts && type == CosBoolean))
        throw Failure("The Cos object is not a number.");
    pdf_obj* value = resolvedValue(target);
    return mupdf::guarded([&](fz_context* ctx) {
        return Number{type, type == CosBoolean ? pdf_to_bool(ctx, value) : pdf_to_int64(ctx, value),
                      pdf_to_real(ctx, value)};
    });
}

// Reals are rounded half up; values beyond the range saturate.
template <class Integer>
Integer integerOf(const Number& number)
{
    constexpr auto low = std::numeric_limits<Integer>::min();
    constexpr auto high = std::numeric_limits<Integer>::max();
    // Integers and booleans skip the detour through double, which could not hold large 64-bit
    // values exactly. For ASInt32, 3000000000 clamps to 2147483647.
    if (number.type != CosReal)
        return static_cast<Integer>(std::clamp<ASInt64>(number.integer, low, high));
    // 2.5 becomes 3 and -2.5 becomes -2.
    const double rounded = std::floor(number.real + 0.5);
    if (!(rounded > static_cast<double>(low)))
        return low;
    // For ASInt64, high turns into the double 2^63, one past the range, so a value equal to it has
    // to saturate as well; casting it would be undefined.
    if (!(rounded < static_cast<double>(high)))
        return std::isnan(rounded) ? 0 : high;
    return static_cast<Integer>(rounded);
}

char* copyOf(CosObj obj, CosType type, ASTCount* length)
{
    const CosTarget target = resolveCos(obj);
    requireType(target, type, "The Cos object");
    pdf_obj* value = resolvedValue(target);
    struct Bytes
    {
        const char* data;
        size_t size;
    };
    const Bytes bytes = mupdf::guarded([&](fz_context* ctx) {
        if (type == CosName) {
            const char* name = pdf_to_name(ctx, value);
            return Bytes{name, std::strlen(name)};
        }
        // The length comes from the object and not from a search for a zero byte, since PDF
        // strings may contain zeros.
        return Bytes{pdf_to_str_buf(ctx, value), pdf_to_str_len(ctx, value)};
    });
    // Checked before the cast below, which would otherwise report a wrong length.
    if (bytes.size > static_cast<size_t>(std::numeric_limits<ASTCount>::max()))
        throw Failure("The Cos object is too long to copy.");
    if (length)
        *length = static_cast<ASTCount>(bytes.size);
    return hostCopy(bytes.data, bytes.size);
}

} // namespace

ASInt32 CosIntegerValue(CosObj obj)
{
    return integerOf<ASInt32>(numberOf(obj, true));
}

ASInt64 CosInteger64Value(CosObj obj)
{
    return integerOf<ASInt64>(numberOf(obj, true));
}

float CosFloatValue(CosObj obj)
{
    return static_cast<float>(numberOf(obj, false).real);
}

ASFixed CosFixedValue(CosObj obj)
{
    return FloatToASFixed(numberOf(obj, false).real);
}

char* CosCopyNameStringValue(CosObj obj, ASTCount* length)
{
    return copyOf(obj, CosName, length);
}

char* CosCopyStringValue(CosObj obj, ASTCount* length)
{
    return copyOf(obj, CosString, length);
}

} // namespace acrohost::api

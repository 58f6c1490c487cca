#pragma once

// Basic types of the host editor's plug-in interface: integers, fixed point,
// atoms and the opaque handles of host objects.

#include <cmath>
#include <cstdint>
#include <limits>

typedef std::int8_t ASInt8;
typedef std::int16_t ASInt16;
typedef std::int32_t ASInt32;
typedef std::int64_t ASInt64;
typedef std::uint8_t ASUns8;
typedef std::uint16_t ASUns16;
typedef std::uint32_t ASUns32;
typedef std::uint64_t ASUns64;

typedef ASUns16 ASBool;
typedef ASInt32 ASTArraySize;
typedef ASInt32 ASTCount;
typedef ASUns32 ASVersion;
typedef float ASReal;

// 16.16 fixed point.
typedef ASInt32 ASFixed;
constexpr ASFixed fixedOne = 0x10000;

struct ASFixedRect
{
    ASFixed left;
    ASFixed top;
    ASFixed right;
    ASFixed bottom;
};

// A matrix a b c d h v, h and v the translation.
struct ASFixedMatrix
{
    ASFixed a, b, c, d, h, v;
};

struct ASDoubleMatrix
{
    double a, b, c, d, h, v;
};

// Single-precision forms, for drawing into pixels.
struct ASRealRect
{
    ASReal left;
    ASReal top;
    ASReal right;
    ASReal bottom;
};

struct ASRealMatrix
{
    ASReal a, b, c, d, h, v;
};

inline float ASFixedToFloat(ASFixed value)
{
    return static_cast<float>(value) / static_cast<float>(fixedOne);
}

// Rounds to the nearest 1/65536; values beyond the fixed range saturate and
// NaN gives 0.
inline ASFixed FloatToASFixed(double value)
{
    if (std::isnan(value))
        return 0;
    const double scaled = std::round(value * fixedOne);
    if (scaled >= static_cast<double>(std::numeric_limits<ASFixed>::max()))
        return std::numeric_limits<ASFixed>::max();
    if (scaled <= static_cast<double>(std::numeric_limits<ASFixed>::min()))
        return std::numeric_limits<ASFixed>::min();
    return static_cast<ASFixed>(scaled);
}

// An interned host name.
typedef ASUns16 ASAtom;

// Unicode forms of host texts.
typedef ASInt32 ASUnicodeFormat;
constexpr ASUnicodeFormat kUTF16BigEndian = 0;
constexpr ASUnicodeFormat kUTF16HostEndian = 1;
constexpr ASUnicodeFormat kUTF8 = 2;
constexpr ASUnicodeFormat kUTF32BigEndian = 3;
constexpr ASUnicodeFormat kUTF32HostEndian = 4;

// Opaque handles of host objects; only the host reads them.
typedef struct ASExtensionRec_* ASExtension;
typedef struct ASCallbackRec_* ASCallback;
typedef struct ASTextRec_* ASText;
typedef struct ASCabRec_* ASCab;
typedef struct ASStmRec_* ASStm;
typedef struct ASFileRec_* ASFile;
typedef struct ASFileSysRec_* ASFileSys;
typedef struct ASPathNameRec_* ASPathName;

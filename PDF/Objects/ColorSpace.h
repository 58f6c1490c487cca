#pragma once

#include "PDF/Types/Enums.h"

#include <QVariant>

#include <memory>
#include <string>

class QDataStream;

namespace pdf {

// The PDF family name of a colour-space type; throws for a value outside the enumeration.
const char* colorSpaceTypeName(eColorSpaceType type);

class ColorSpaceInfo;
using ColorSpaceInfoPtr = std::shared_ptr<ColorSpaceInfo>;

// A colour space in the form it is written into a PDF: a name, an array, or a
// reference to one of them. The parsed view is made on first request.
class ColorSpace
{
public:
    explicit ColorSpace(QVariant description);
    ColorSpace(const ColorSpace& other);
    ColorSpace(ColorSpace&& other) noexcept;
    ColorSpace& operator=(const ColorSpace& other);
    ColorSpace& operator=(ColorSpace&& other) noexcept;

    // Deep comparison of the descriptions.
    bool operator==(const ColorSpace& other) const;
    bool operator!=(const ColorSpace& other) const { return !(*this == other); }

    const QVariant& data() const { return m_description; }
    // Not thread-safe on the first call: parse a space before sharing it.
    ColorSpaceInfoPtr info() const;

private:
    QVariant m_description;
    mutable ColorSpaceInfoPtr m_info;
};

using ColorSpacePtr = std::shared_ptr<ColorSpace>;

// The description alone, as a variant. Reading points `space` at a new object.
QDataStream& operator<<(QDataStream& out, const ColorSpacePtr& space);
QDataStream& operator>>(QDataStream& in, ColorSpacePtr& space);

// The parsed view of a colour-space description.
class ColorSpaceInfo
{
public:
    ColorSpaceInfo(QVariant description, eColorSpaceType type, int componentCount);

    // Parses a description, following references to the end.
    static ColorSpaceInfoPtr create(const QVariant& description);
    // The view for a known family text and its (direct) description.
    static ColorSpaceInfoPtr create(const std::string& family, const QVariant& description);

    const QVariant& description() const { return m_description; }
    eColorSpaceType type() const { return m_type; }
    int componentCount() const { return m_componentCount; }
    const char* typeName() const;
    std::string separationName() const;
    // Whether a component value of 0 means no ink.
    bool isInkType() const;

private:
    QVariant m_description;
    eColorSpaceType m_type;
    int m_componentCount;
};

} // namespace pdf

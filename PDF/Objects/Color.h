#pragma once

#include "PDF/Objects/ColorSpace.h"

#include <QMetaType>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class QDataStream;

namespace pdf {

class Color;
// Empty means no colour: nothing is painted.
using ColorPtr = std::shared_ptr<Color>;

// A colour: a shared colour space and one float per component.
class Color
{
public:
    // The most components a PDF colour space has (DeviceN's limit).
    static constexpr int kMaxComponents = 32;

    Color(ColorSpacePtr colorSpace, std::vector<float> components);
    Color(const Color& other) = default;
    Color& operator=(const Color& other) = default;

    ColorPtr clone() const;

    const ColorSpacePtr& colorSpace() const { return m_colorSpace; }
    const std::vector<float>& components() const { return m_components; }

    // Equal spaces and each of this colour's components within 0.0001 of the other's.
    bool operator==(const Color& other) const;
    bool operator!=(const Color& other) const { return !(*this == other); }

    std::string debugString() const;

    void serialize(QDataStream& out) const;
    // Reads in place; a component count outside 0..kMaxComponents throws std::length_error.
    void deserialize(QDataStream& in);

    // Base64 of the stream form; an empty pointer gives an empty text.
    static QString asQString(const ColorPtr& color);
    // The reverse of asQString; an empty text gives an empty pointer, and a text
    // that is not a whole stream form throws.
    static ColorPtr fromQString(const QString& text);

private:
    ColorSpacePtr m_colorSpace;
    std::vector<float> m_components;
};

QDataStream& operator<<(QDataStream& out, const Color& color);
QDataStream& operator>>(QDataStream& in, Color& color);
QDataStream& operator<<(QDataStream& out, const ColorPtr& color);
// Reads into the pointed colour in place, so every holder sees the new value.
QDataStream& operator>>(QDataStream& in, ColorPtr& color);

} // namespace pdf

Q_DECLARE_METATYPE(pdf::ColorPtr)

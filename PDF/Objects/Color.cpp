/*
 * Compares colours and turns them into a binary stream form and into text. serialize and
 * deserialize define the stream form, and the stream operators and the Base64 text are built on
 * them, so a change to the layout must be made in both. fromQString checks more than the operators
 * do, because its text comes from stored files.
 */
#include "PDF/Objects/Color.h"

#include "PDF/Objects/ValueStreamCheck.h"

#include <QByteArray>
#include <QDataStream>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace pdf {

Color::Color(ColorSpacePtr colorSpace, std::vector<float> components)
    : m_colorSpace(std::move(colorSpace))
    , m_components(std::move(components))
{
}

ColorPtr Color::clone() const
{
    // The components are copied, while the colour space stays shared with the original.
    return std::make_shared<Color>(*this);
}

bool Color::operator==(const Color& other) const
{
    if (!m_colorSpace || !other.m_colorSpace) {
        // At least one space is missing here, so the colours can only be equal when both are.
        if (m_colorSpace != other.m_colorSpace)
            return false;
    } else if (*m_colorSpace != *other.m_colorSpace) {
        return false;
    }
    // A shorter other colour is different rather than read past its end.
    if (other.m_components.size() < m_components.size())
        return false;
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        // Written as a negated "less than" so that a NaN component, for which each comparison is
        // false, makes the colours differ.
        if (!(std::fabs(m_components[i] - other.m_components[i]) < 0.0001f))
            return false;
    }
    return true;
}

std::string Color::debugString() const
{
    std::ostringstream text;
    text << "Color: " << (m_colorSpace ? m_colorSpace->info()->typeName() : "none") << " [";
    for (std::size_t i = 0; i < m_components.size(); ++i)
        text << (i ? ", " : "") << m_components[i];
    text << "]";
    return text.str();
}

void Color::serialize(QDataStream& out) const
{
    // The order is two 16-bit version numbers, the space, a 32-bit count and then the components;
    // fromQString relies on the space coming right after the versions.
    out << qint16(1) << qint16(0) << m_colorSpace << qint32(m_components.size());
    for (const float component : m_components)
        out << component;
}

void Color::deserialize(QDataStream& in)
{
    qint16 major = 0;
    qint16 minor = 0;
    qint32 count = 0;
    in >> major >> minor >> m_colorSpace >> count;
    // Checked before the count sizes the vector, so a corrupt stream cannot ask for a huge or
    // negative size.
    if (count < 0 || count > kMaxComponents)
        throw std::length_error("pdf::Color - component count " + std::to_string(count) + " is out of range.");
    m_components.assign(std::size_t(count), 0.0f);
    for (float& component : m_components) {
        // QDataStream writes a float as a 64-bit double at its default precision, so a double has
        // to be read back; reading fewer bytes would shift all that follows.
        double value = 0;
        in >> value;
        component = float(value);
    }
}

QString Color::asQString(const ColorPtr& color)
{
    if (!color)
        return QString();
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    color->serialize(out);
    return QString::fromLatin1(bytes.toBase64());
}

ColorPtr Color::fromQString(const QString& text)
{
    if (text.isEmpty())
        return ColorPtr();
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw std::runtime_error("pdf::Color - the color text is not Base64.");
    const QByteArray bytes = *decoded;
    const char* const corrupt = "pdf::Color - the color text is truncated or corrupt.";

    // The text comes from stored files: look at the colour space before Qt's reader does.
    QDataStream probe(bytes);
    qint16 major = 0;
    qint16 minor = 0;
    probe >> major >> minor;
    // Only the probe moves forward here; the real read below starts again from the first byte.
    if (!skipPdfValue(probe))
        throw std::runtime_error(corrupt);

    QDataStream in(bytes);
    auto color = std::make_shared<Color>(nullptr, std::vector<float>());
    color->deserialize(in);
    // A text cut short shows up in the stream's status, because QDataStream does not throw when
    // the data ends.
    if (in.status() != QDataStream::Ok || !color->colorSpace()->data().isValid())
        throw std::runtime_error(corrupt);
    return color;
}

QDataStream& operator<<(QDataStream& out, const Color& color)
{
    color.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, Color& color)
{
    color.deserialize(in);
    return in;
}

// An empty pointer is written as a colour without space or components, which keeps the layout the
// same. Reading it back gives a colour object, not an empty pointer.
QDataStream& operator<<(QDataStream& out, const ColorPtr& color)
{
    (color ? *color : Color(nullptr, {})).serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, ColorPtr& color)
{
    if (!color)
        color = std::make_shared<Color>(nullptr, std::vector<float>());
    color->deserialize(in);
    return in;
}

} // namespace pdf

/*
 * Moves a PDF name between UTF-8 bytes, Qt strings, variants and data streams. Variants hold a
 * shared pointer to a name, so both the type check and the reading go by that pointer type.
 */
#include "PDF/Objects/Name.h"

#include <QDataStream>

#include <stdexcept>

namespace pdf {

Name::Name(std::string text)
    : m_text(std::move(text))
{
}

Name::Name(const char* text)
    : m_text(text)
{
}

Name::Name(const QString& text)
    : m_text(text.toStdString())
{
}

QString Name::qStr() const
{
    return QString::fromStdString(m_text);
}

QVariant Name::variant(const Name& name)
{
    return QVariant::fromValue(std::make_shared<Name>(name));
}

bool Name::isName(const QVariant& value)
{
    return value.userType() == qMetaTypeId<NamePtr>();
}

QString Name::qString(const QVariant& value)
{
    if (isName(value)) {
        const NamePtr name = value.value<NamePtr>();
        return name ? name->qStr() : QString();
    }
    if (value.userType() == QMetaType::QString)
        return value.toString();
    throw std::runtime_error("pdf::name::qString() - Unsupported variant type, expected a String or a Name.");
}

std::string Name::stdString(const QVariant& value)
{
    return qString(value).toStdString();
}

// Null is written as an empty string, so it reads back as an empty name, not as null.
QDataStream& operator<<(QDataStream& out, const NamePtr& name)
{
    return out << (name ? name->qStr() : QString());
}

QDataStream& operator>>(QDataStream& in, NamePtr& name)
{
    QString text;
    in >> text;
    // An existing name is overwritten in place, so whoever shares the pointer sees the new text.
    if (!name)
        name = std::make_shared<Name>(std::string());
    name->m_text = text.toStdString();
    return in;
}

} // namespace pdf

#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>
#include <string>

class QDataStream;

namespace pdf {

// A PDF name without its leading slash, kept as UTF-8 bytes.
class Name
{
public:
    Name(std::string text);
    Name(const char* text);
    Name(const QString& text);

    bool operator==(const Name& other) const { return m_text == other.m_text; }
    bool operator!=(const Name& other) const { return m_text != other.m_text; }

    const std::string& str() const { return m_text; }
    QString qStr() const;

    static QVariant variant(const Name& name);
    static bool isName(const QVariant& value);
    // The text of a name or string variant; anything else throws.
    static QString qString(const QVariant& value);
    static std::string stdString(const QVariant& value);

private:
    friend QDataStream& operator>>(QDataStream& in, std::shared_ptr<Name>& name);

    std::string m_text;
};

using NamePtr = std::shared_ptr<Name>;

QDataStream& operator<<(QDataStream& out, const NamePtr& name);
QDataStream& operator>>(QDataStream& in, NamePtr& name);

} // namespace pdf

Q_DECLARE_METATYPE(pdf::NamePtr)

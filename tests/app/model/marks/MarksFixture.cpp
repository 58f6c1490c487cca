/*
 * Provides what the mark tests share: a document that builds items by class name, and functions
 * that turn stored values into text for comparison. Texts carry the type name next to the value,
 * so a number that comes back as a string is seen as a difference. The XML helper writes to memory
 * and reads the result back with the same serializer.
 */
#include "tests/app/model/marks/MarksFixture.h"

#include "app/model/GapValues.h"
#include "app/model/TypeRegistration.h"
#include "app/model/marks/MarkKinds.h"
#include "app/model/marks/MarksList.h"
#include "toolbox/qt/model/Detached.h"
#include "toolbox/qt/model/serializer/Xml.h"
#include "toolbox/units/multi_unit.h"

#include <QBuffer>

#include <QMetaType>

namespace marks_test {

QString describe(const QVariant& value)
{
    if (!value.isValid())
        return QStringLiteral("none");
    // Lengths and gap lists are handled before the general case, so that their own text forms,
    // units included, are used.
    if (value.userType() == qMetaTypeId<toolbox::paper::universal_t>())
        return value.value<toolbox::paper::universal_t>().toString();
    if (value.userType() == qMetaTypeId<app::model::GapValues>())
        return value.value<app::model::GapValues>().toString();
    // Gives the number and not a key name, matching the defaults in the property tables.
    if (QMetaType::typeFlags(value.userType()) & QMetaType::IsEnumeration)
        return QString::number(value.toInt());
    return value.toString();
}

namespace {

// Walks nested maps and lists depth first and writes one line per leaf. The path grows by "/" and
// the key or index, so {"a": [1]} yields "/a/0: int = 1".
void appendValueLines(const QVariant& value, const QString& path, QStringList& lines)
{
    if (value.userType() == QMetaType::QVariantMap) {
        const QVariantMap map = value.toMap();
        // An empty container has no leaves and would vanish from the output, so it gets a line of
        // its own; the loop then does nothing.
        if (map.isEmpty())
            lines.append(path + ": {}");
        for (auto entry = map.begin(); entry != map.end(); ++entry)
            appendValueLines(entry.value(), path + "/" + entry.key(), lines);
        return;
    }
    if (value.userType() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        if (list.isEmpty())
            lines.append(path + ": []");
        for (int index = 0; index < list.size(); ++index)
            appendValueLines(list[index], path + "/" + QString::number(index), lines);
        return;
    }
    // Passing the three texts in one arg call fills the places in a single pass, so a value that
    // itself contains "%1" is left alone.
    lines.append(QStringLiteral("%1: %2 = %3").arg(path, value.typeName(), describe(value)));
}

} // namespace

QStringList valueLines(const QVariant& value)
{
    QStringList lines;
    appendValueLines(value, QString(), lines);
    return lines;
}

QStringList typedValues(const toolbox::qt::model::DataStorePtr& store)
{
    QStringList lines;
    const QVariantMap stored = store->serialize();
    // QVariantMap iterates in key order, so two stores with equal contents give equal lists that
    // can be compared directly.
    for (auto entry = stored.begin(); entry != stored.end(); ++entry)
        lines.append(QStringLiteral("%1: %2 = %3").arg(entry.key(), entry.value().typeName(), describe(entry.value())));
    return lines;
}

QVariantMap throughXml(const QVariantMap& map)
{
    const toolbox::qt::model::serializer::Xml xml(std::make_shared<toolbox::qt::model::detached::vh>());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Stores sit below the document element, as the root of a document does.
    xml.serialize({{QStringLiteral("root"), map}}, &buffer);
    // Closing and opening again switches the buffer from writing to reading and puts the position
    // back at the start.
    buffer.close();
    buffer.open(QIODevice::ReadOnly);
    return xml.deserialize(&buffer).value(QStringLiteral("root")).toMap();
}

// The stack is declared before the document in the class, so it exists when the document receives
// it. Swapping the two members would hand over an unconstructed pointer.
MarksFixture::MarksFixture()
    : stack(new QUndoStack)
    , document(nullptr, {}, stack)
{
    // Types are registered before any item is made, since classes are looked up by name. Each test
    // builds a fixture, so this runs repeatedly; registering a type again just returns its
    // existing id.
    app::model::registerMetaTypes();
    qRegisterMetaType<app::model::MarksList*>();
    qRegisterMetaType<app::model::MarkParameters*>();
    app::model::forEachMarkKind([](auto kind) { qRegisterMetaType<typename decltype(kind)::type*>(); });
}

toolbox::qt::model::DataStorePtr MarksFixture::make(const QString& className)
{
    return document.construct(className);
}

} // namespace marks_test

/*
 * Turns a list of sheets into nested maps, saves them as XML, and checks a job against such XML
 * kept as a reference. Both directions start from snapshotMap(); a comparison also parses the
 * reference back into maps and walks the two trees in step. Writer and reader must agree on the
 * encoding: a string sits in a "value" attribute, a list is marked by a "list" attribute, and a
 * map is an element with children alone.
 */
#include "tools/JobSnapshot.h"

#include "basics/SafeFileWriter.h"

#include <QDomDocument>
#include <QTextStream>
#include <QVariantList>

#include <stdexcept>

namespace test {

namespace {

SnapshotComparison mismatch(const QString& message)
{
    return {false, message};
}

} // namespace

// Recurses depth first, one element per key. QVariantMap iterates in key order, so equal maps give
// the same sequence of elements. Keys become tag names as they stand and must be valid XML names
// for the text to parse again.
void writeMapElements(const QVariantMap& map, QDomDocument& document, QDomElement& parent)
{
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        QDomElement element = document.createElement(entry.key());
        // QDomElement is a handle to a shared node, so attributes and children added after this
        // still land in the document.
        parent.appendChild(element);
        switch (entry.value().userType()) {
        case QMetaType::QString:
            element.setAttribute(QStringLiteral("value"), entry.value().toString());
            break;
        case QMetaType::QVariantList: {
            const QVariantList items = entry.value().toList();
            // The attribute is what marks a list, so an empty one, written as list="0", is still
            // recognized. The reader counts the children and does not use the number.
            element.setAttribute(QStringLiteral("list"), QString::number(items.size()));
            for (int i = 0; i < items.size(); ++i) {
                QDomElement item = document.createElement(QStringLiteral("item_%1").arg(i));
                element.appendChild(item);
                // Items are expected to be maps; toMap() turns a string into an empty map.
                writeMapElements(items[i].toMap(), document, item);
            }
            break;
        }
        case QMetaType::QVariantMap:
            writeMapElements(entry.value().toMap(), document, element);
            break;
        default:
            throw std::runtime_error("Unsupported type");
        }
    }
}

void writeSnapshotXml(const SheetList& sheets, QTextStream& stream)
{
    const QVariantMap snapshot = snapshotMap(sheets);
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("document"));
    document.appendChild(root);
    writeMapElements(snapshot, document, root);
    // Without an XML declaration the document is saved as UTF-8.
    document.save(stream, 4, QDomNode::EncodingFromDocument);
}

void readMapElements(const QDomNode& element, QVariantMap& map)
{
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QString name = child.nodeName();
        const QDomElement childElement = child.toElement();
        // This test must come first: a list with items has child nodes too and would otherwise be
        // read as a map with the keys item_0, item_1 and so on.
        if (childElement.hasAttribute(QStringLiteral("list"))) {
            QVariantList items;
            // Items are taken in document order; their tag names are not looked at.
            for (QDomNode item = child.firstChild(); !item.isNull(); item = item.nextSibling()) {
                QVariantMap itemMap;
                readMapElements(item, itemMap);
                items.append(itemMap);
            }
            map[name] = items;
        } else if (child.hasChildNodes()) {
            QVariantMap childMap;
            readMapElements(child, childMap);
            map[name] = childMap;
        } else if (child.hasAttributes()) {
            map[name] = childElement.attribute(QStringLiteral("value"), QString());
        }
    }
}

// Stops at the first difference and reports where it is. A difference under key b of the third
// item of list a has the path "root.a[2].b".
SnapshotComparison compareSnapshotMaps(const QVariantMap& job, const QVariantMap& reference, const QString& path)
{
    // With equal counts it is enough to walk the job's keys: if the reference has a key the job
    // lacks, the job must also have one the reference lacks.
    if (job.size() != reference.size())
        return mismatch(QStringLiteral("%1: key count mismatch (%2 != %3)")
                            .arg(path, QString::number(job.size()), QString::number(reference.size())));

    for (auto entry = job.cbegin(); entry != job.cend(); ++entry) {
        const QVariant& a = entry.value();
        // A key missing from the reference gives an invalid variant, so it shows up below as a
        // type mismatch against a string, list or map.
        const QVariant b = reference.value(entry.key());
        const QString subpath = path + QLatin1Char('.') + entry.key();
        if (a.userType() != b.userType())
            return mismatch(QStringLiteral("%1: type mismatch (%2 != %3)")
                                .arg(subpath, QString::fromLatin1(a.typeName()), QString::fromLatin1(b.typeName())));

        switch (a.userType()) {
        case QMetaType::QString:
            // The three texts go into one arg() call, which substitutes in a single pass, so a
            // value containing "%3" is shown literally.
            if (a.toString() != b.toString())
                return mismatch(
                    QStringLiteral("%1: value mismatch (%2 != %3)").arg(subpath, a.toString(), b.toString()));
            break;
        case QMetaType::QVariantList: {
            const QVariantList itemsA = a.toList();
            const QVariantList itemsB = b.toList();
            // The loop below indexes both lists by the job's positions, so the sizes must match
            // before it starts.
            if (itemsA.size() != itemsB.size())
                return mismatch(QStringLiteral("%1: list size mismatch (%2 != %3)")
                                    .arg(subpath, QString::number(itemsA.size()), QString::number(itemsB.size())));
            for (int i = 0; i < itemsA.size(); ++i) {
                const auto result = compareSnapshotMaps(itemsA[i].toMap(), itemsB[i].toMap(),
                                                        QStringLiteral("%1[%2]").arg(subpath).arg(i));
                if (!result.ok)
                    return result;
            }
            break;
        }
        case QMetaType::QVariantMap: {
            const auto result = compareSnapshotMaps(a.toMap(), b.toMap(), subpath);
            if (!result.ok)
                return result;
            break;
        }
        default:
            throw std::runtime_error("Unsupported type");
        }
    }
    return {};
}

QString JobSnapshot::xmlText(const SheetList& sheets) const
{
    QString text;
    QTextStream stream(&text);
    writeSnapshotXml(sheets, stream);
    stream.flush();
    return text;
}

void JobSnapshot::writeJobSnapshot(const SheetList& sheets, const QString& path) const
{
    // Built first, so a snapshot that fails to build leaves the old file as it was.
    const QByteArray text = xmlText(sheets).toUtf8();
    aux::SafeFileWriter file(path);
    // The steps run in order and stop at the first failure; a short write counts as one, so
    // commit() is not reached with partial text.
    if (!file.open() || file.write(text) != text.size() || !file.commit())
        throw std::runtime_error(
            QStringLiteral("Can't write the job snapshot to '%1': %2").arg(path, file.errorString()).toStdString());
}

SnapshotComparison JobSnapshot::compareJobWithReference(const SheetList& sheets, const QString& referenceXml) const
{
    const QVariantMap job = snapshotMap(sheets);

    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    // Malformed XML throws with the parser's message and position instead of being reported as a
    // mismatch.
    if (!document.setContent(referenceXml, false, &error, &line, &column))
        throw std::runtime_error(QStringLiteral("Provided data does not represent XML document.\n%1: %2, %3")
                                     .arg(error, QString::number(line), QString::number(column))
                                     .toStdString());

    QVariantMap reference;
    // The root's own tag is not checked. Its children become the top-level keys, mirroring
    // writeSnapshotXml(), which puts the map under a "document" element.
    readMapElements(document.documentElement(), reference);
    return compareSnapshotMaps(job, reference, QStringLiteral("root"));
}

} // namespace test

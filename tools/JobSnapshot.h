#pragma once

#include "tools/SnapshotMap.h"

#include <QString>
#include <QVariantMap>

class QDomDocument;
class QDomElement;
class QDomNode;
class QTextStream;

// The imposition regression check: a job's sheets written as XML, and compared
// with such a reference file, reporting the first difference with its path.
namespace test {

struct SnapshotComparison
{
    bool ok = true;
    QString message; // the first difference, the job's value before the reference's
};

class JobSnapshot
{
public:
    QString xmlText(const SheetList& sheets) const;
    // Replaces the file only once the whole text is built; throws when it can't be written.
    void writeJobSnapshot(const SheetList& sheets, const QString& path) const;
    // Throws when the reference is not XML.
    SnapshotComparison compareJobWithReference(const SheetList& sheets, const QString& referenceXml) const;
};

void writeSnapshotXml(const SheetList& sheets, QTextStream& stream);
void writeMapElements(const QVariantMap& map, QDomDocument& document, QDomElement& parent);
// Lists are read by the order and number of child nodes alone.
void readMapElements(const QDomNode& element, QVariantMap& map);
SnapshotComparison compareSnapshotMaps(const QVariantMap& job, const QVariantMap& reference, const QString& path);

} // namespace test

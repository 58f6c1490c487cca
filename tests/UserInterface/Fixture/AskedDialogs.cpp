/*
 * Turns the calls recorded by DialogScript into plain text lines that a test can compare whole,
 * and waits until enough of them are there. Both functions read the one process-wide record afresh
 * on each call, so a count to wait for includes dialogs recorded before the wait began.
 */
#include "tests/UserInterface/Fixture/AskedDialogs.h"

#include "basics/DialogScript.h"

#include <QTest>
#include <QVariantMap>

namespace interface_test {

QStringList askedDialogs()
{
    QStringList lines;
    for (const QVariant& call : DialogScript::instance().calls()) {
        const QVariantMap record = call.toMap();
        // All four strings go into one arg call, which fills the markers in a single pass: a title
        // that itself contains "%3" stays as it is. A missing key leaves its field empty.
        QString line =
            QStringLiteral("%1: %2 | %3 | %4")
                .arg(record[QStringLiteral("kind")].toString(), record[QStringLiteral("title")].toString(),
                     record[QStringLiteral("text")].toString(), record[QStringLiteral("details")].toString());
        const QString path = record[QStringLiteral("path")].toString();
        if (!path.isEmpty())
            line += QStringLiteral(" @ ") + path;
        QStringList filters;
        for (const QVariant& filter : record[QStringLiteral("filters")].toList()) {
            // value() yields an empty string for a missing half instead of reading past the end.
            const QVariantList nameAndExtension = filter.toList();
            filters.append(QStringLiteral("%1 *.%2").arg(nameAndExtension.value(0).toString(),
                                                         nameAndExtension.value(1).toString()));
        }
        if (!filters.isEmpty())
            line += QStringLiteral(" [%1]").arg(filters.join(QStringLiteral("; ")));
        QStringList entries;
        for (const QVariant& entry : record[QStringLiteral("entries")].toList())
            entries.append(entry.toMap()[QStringLiteral("text")].toString());
        if (!entries.isEmpty())
            line += QStringLiteral(" {%1}").arg(entries.join(QStringLiteral("; ")));
        lines.append(line);
    }
    return lines;
}

bool waitForAskedDialogs(int count)
{
    return QTest::qWaitFor([count] { return askedDialogs().size() >= count; });
}

} // namespace interface_test

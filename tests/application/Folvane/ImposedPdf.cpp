/*
 * Runs the qpdf command-line tool twice on a PDF, once to check it and once to dump it as JSON,
 * and condenses both answers into one struct.
 */
#include "tests/application/Folvane/ImposedPdf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace program_test {

namespace {

QByteArray qpdf(const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess tool;
    tool.start("qpdf", arguments);
    tool.waitForFinished(60000);
    // A crash yields -1, which never equals the 0 that counts as valid.
    if (exitCode)
        *exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    return tool.readAllStandardOutput();
}

} // namespace

ImposedPdf readImposedPdf(const QString& path)
{
    ImposedPdf pdf;
    int check = -1;
    qpdf({"--check", path}, &check);
    pdf.valid = check == 0;
    const QJsonObject json =
        QJsonDocument::fromJson(qpdf({"--json=2", "--json-key=pages", "--json-key=qpdf", path})).object();
    // The array holds metadata first, then the objects, keyed like "obj:3 0 R".
    const QJsonObject objects = json["qpdf"].toArray().at(1).toObject();
    for (const QJsonValue& page : json["pages"].toArray()) {
        ++pdf.pages;
        const QJsonObject dictionary = objects["obj:" + page["object"].toString()]["value"].toObject();
        if (dictionary.contains("/TrimBox"))
            ++pdf.pagesWithTrimBox;
    }
    return pdf;
}

} // namespace program_test

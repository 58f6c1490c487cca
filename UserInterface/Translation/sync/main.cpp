// update_translations <lupdate> <source root>: regenerates the reference
// translation from the sources and brings every language file in line with
// it; new texts arrive unfinished, dropped ones go.
#include "UserInterface/Translation/Merge.h"
#include "UserInterface/Translation/TranslationFiles.h"
#include "UserInterface/Translation/sync/ReferenceSync.h"
#include "application/Basics/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <exception>

using namespace utils::translate;

namespace {

int countMessages(const tsdata& data)
{
    int count = 0;
    for (const TranslationMessages& messages : data)
        count += messages.size();
    return count;
}

int countUnfinished(const tsdata& data)
{
    int count = 0;
    for (const TranslationMessages& messages : data) {
        for (const TranslationEntry& entry : messages)
            count += entry.ok ? 0 : 1;
    }
    return count;
}

void print(const QString& text)
{
    std::printf("%s\n", qPrintable(text));
}

void printLines(const QString& mark, const QStringList& lines)
{
    for (const QString& line : lines)
        print(QStringLiteral("  %1 %2").arg(mark, line));
}

void updateReference(const QString& path, const tsdata& reference)
{
    const tsdata previous = QFileInfo::exists(path) ? readTs(aux::readWholeFile(path)) : tsdata();
    aux::writeWholeFile(path, writeTs(reference));
    print(QStringLiteral("%1: %2 texts").arg(sync::referenceFileName).arg(countMessages(reference)));
    printLines(QStringLiteral("+"), sync::messagesMissingFrom(previous, reference));
    printLines(QStringLiteral("-"), sync::messagesMissingFrom(reference, previous));
}

void updateLanguage(const QString& path, const tsdata& reference)
{
    const tsdata merged = merge(readTs(aux::readWholeFile(path)), reference);
    aux::writeWholeFile(path, writeTs(merged));
    print(QStringLiteral("%1: %2 of %3 texts unfinished")
              .arg(QFileInfo(path).fileName())
              .arg(countUnfinished(merged))
              .arg(countMessages(merged)));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: update_translations <lupdate> <source root>\n");
        return 2;
    }
    try {
        const tsdata reference = sync::scanSources(arguments[1], arguments[2]);
        const QDir folder = sync::languageFolder(arguments[2]);
        updateReference(folder.filePath(sync::referenceFileName), reference);
        for (const QString& file : folder.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
            if (file != sync::referenceFileName)
                updateLanguage(folder.filePath(file), reference);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "update_translations: %s\n", failure.what());
        return 1;
    }
    return 0;
}

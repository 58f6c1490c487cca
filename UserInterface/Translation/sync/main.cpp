// update_translations <lupdate> <source root>: regenerates the reference
// translation from the sources and brings every language file in line with
// it; new texts arrive unfinished, dropped ones go. Prints the texts added to
// and dropped from the reference, and how much of each language is finished.
#include "UserInterface/Translation/Merge.h"
#include "UserInterface/Translation/TranslationFiles.h"
#include "UserInterface/Translation/sync/ReferenceSync.h"
#include "basics/WholeFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>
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

int countFinished(const tsdata& data)
{
    // Goes by the ok flag alone, so a finished entry with an empty text counts too.
    int count = 0;
    for (const TranslationMessages& messages : data) {
        for (const TranslationEntry& entry : messages)
            count += entry.ok ? 1 : 0;
    }
    return count;
}

// Rounded down, so that only a complete translation shows 100.
QString percentage(int part, int whole)
{
    // Works in tenths of a percent: 2 of 3 gives 666.67, floored to 666 and shown as 66.6, while
    // 1999 of 2000 stays at 99.9. With no texts at all the result is 100.0, which also avoids
    // dividing by zero.
    const double tenths = whole == 0 ? 1000 : std::floor(1000.0 * part / whole);
    return QString::number(tenths / 10, 'f', 1);
}

void print(const QString& text)
{
    std::printf("%s\n", qPrintable(text));
}

void printLines(const QString& mark, const QStringList& lines)
{
    // One arg() call fills both places, so a text that itself holds "%1" is printed unchanged.
    for (const QString& line : lines)
        print(QStringLiteral("  %1 %2").arg(mark, line));
}

void updateReference(const QString& path, const tsdata& reference)
{
    // The old reference has to be read before it is overwritten, or there would be nothing to
    // compare with. Without an old file the comparison starts from empty data and each text is
    // printed as added.
    const tsdata previous = QFileInfo::exists(path) ? readTs(aux::readWholeFile(path)) : tsdata();
    aux::writeWholeFile(path, writeTs(reference));
    print(QStringLiteral("%1: %2 texts").arg(sync::referenceFileName).arg(countMessages(reference)));
    printLines(QStringLiteral("+"), sync::messagesMissingFrom(previous, reference));
    printLines(QStringLiteral("-"), sync::messagesMissingFrom(reference, previous));
}

void updateLanguage(const QString& path, const tsdata& reference)
{
    // Reading and merging finish before the file is written, so a file that cannot be read raises
    // its error before any write to it.
    const tsdata merged = merge(readTs(aux::readWholeFile(path)), reference);
    aux::writeWholeFile(path, writeTs(merged));
    const int finished = countFinished(merged);
    const int total = countMessages(merged);
    print(QStringLiteral("%1: %2% finished (%3 of %4 texts)")
              .arg(QFileInfo(path).fileName(), percentage(finished, total))
              .arg(finished)
              .arg(total));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program name is counted as well, hence three for two arguments.
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: update_translations <lupdate> <source root>\n");
        return 2;
    }
    try {
        // The scan comes before any write, so when lupdate fails the translation files stay as
        // they were. A later failure ends the run but leaves the files already updated in their
        // new state.
        const tsdata reference = sync::scanSources(arguments[1], arguments[2]);
        const QDir folder = sync::languageFolder(arguments[2]);
        updateReference(folder.filePath(sync::referenceFileName), reference);
        for (const QString& file : folder.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
            // The reference lies in the same folder and has just been written, so it is left out
            // here.
            if (file != sync::referenceFileName)
                updateLanguage(folder.filePath(file), reference);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "update_translations: %s\n", failure.what());
        return 1;
    }
    return 0;
}

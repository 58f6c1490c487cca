/*
 * Compares the texts lupdate finds in the sources with those of the reference file, and the
 * reference with each language file. The files are read as tsdata, and keyDifferences reports the
 * differences in both directions, so a failure names each text that is lacking or left over. The
 * last test runs the scan on a small source tree it writes to a temporary folder. FOLVANE_LUPDATE
 * and FOLVANE_SOURCE_DIR have to be defined from outside.
 */
#include "tests/UserInterface/Translation/TsDataPrinting.h"
#include "tests/support/QStringPrinting.h"

#include "UserInterface/Translation/TranslationFiles.h"
#include "UserInterface/Translation/sync/ReferenceSync.h"
#include "basics/WholeFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The built-in translation files must keep up with the texts of the sources.
// When these fail, `make translations` brings the files in line.

namespace {

using namespace utils::translate;

const char fix[] = "Fix: run `make translations` (English.ts regenerated from the sources, every language file merged "
                   "with it; new texts arrive unfinished).\n";

tsdata readFile(const QString& path)
{
    return readTs(aux::readWholeFile(path));
}

// No lines give an empty string without the title, so the tests can take an empty report to mean
// that nothing differs.
QString listed(const QString& title, const QStringList& lines)
{
    return lines.isEmpty() ? QString() : title + ":\n  " + lines.join("\n  ") + "\n";
}

// What the file lacks of the expected texts and holds beyond them.
QString keyDifferences(const QString& file, const tsdata& fileData, const QString& expectedName, const tsdata& expected)
{
    // messagesMissingFrom(a, b) lists the messages of b that a lacks, so the same call with its
    // arguments swapped gives the texts left over.
    return listed(file + " lacks texts of " + expectedName, sync::messagesMissingFrom(fileData, expected)) +
           listed(file + " holds texts that are not in " + expectedName, sync::messagesMissingFrom(expected, fileData));
}

void write(const QString& path, const QByteArray& text)
{
    // The files go into subfolders of a new temporary folder, which don't exist until they are
    // made here.
    QDir().mkpath(QFileInfo(path).path());
    aux::writeWholeFile(path, text);
}

TEST(TranslationSync, ReferenceHoldsExactlyTheTextsOfTheSources)
{
    const tsdata scanned = sync::scanSources(FOLVANE_LUPDATE, FOLVANE_SOURCE_DIR);
    // Checked with one known text, since after a scan that found nothing the report would call the
    // whole reference left over.
    ASSERT_TRUE(scanned.value("Preprocessor").contains({"Clone Pages", ""})) << "lupdate found no texts";
    const tsdata reference = readFile(sync::languageFolder(FOLVANE_SOURCE_DIR).filePath(sync::referenceFileName));

    QString report = keyDifferences(sync::referenceFileName, reference, "the sources", scanned);
    // An empty report means that the keys are the same, so a remaining difference lies in the
    // entries: a text filled in or a flag set.
    if (report.isEmpty() && reference != scanned)
        report =
            sync::referenceFileName + " holds translations; every entry of the reference is unfinished and empty.\n";
    EXPECT_TRUE(report.isEmpty()) << report.toStdString() << fix;
}

TEST(TranslationSync, EveryLanguageFileHoldsExactlyTheReferenceTexts)
{
    const QDir folder = sync::languageFolder(FOLVANE_SOURCE_DIR);
    const tsdata reference = readFile(folder.filePath(sync::referenceFileName));
    const QStringList files = folder.entryList({"*.ts"}, QDir::Files);
    // The reference is one of the five, and comparing it with itself adds nothing to the report.
    // The number has to be raised with each language added; it also keeps the loop from passing
    // with files missing.
    ASSERT_EQ(files.size(), 5);
    QString report;
    for (const QString& file : files)
        report += keyDifferences(file, readFile(folder.filePath(file)), sync::referenceFileName, reference);
    EXPECT_TRUE(report.isEmpty()) << report.toStdString() << fix;
}

TEST(TranslationSync, ScanFindsEveryWayOfMarkingATextAndSkipsTestsAndBuilds)
{
    QTemporaryDir root;
    // The doubled backslash writes the two characters \n into the source file, an escape the scan
    // has to turn into a real line break, as expected below.
    write(root.filePath("app/Catalog.cpp"),
          "const char* rows[] = {QT_TRANSLATE_NOOP(\"Marks Panel\", \"Crop Marks\")};\n"
          "QString a() { return translate(\"Main Window\", \"Two\\nlines\"); }\n"
          "QString b() { return translate(\"Marks Panel\", \"Registration\", \"Marks Menu\"); }\n"
          "QString c() { return QCoreApplication::translate(\"Preflight\", \"and more\"); }\n");
    write(root.filePath("qml/View.qml"),
          "import QtQuick 2.15\nItem { property string t: qsTranslate(\"Batch\", \"Start\") }\n");
    write(root.filePath("tests/Test.cpp"), "QString t() { return translate(\"Main Window\", \"In a test\"); }\n");
    write(root.filePath("bench/Bench.cpp"), "QString t() { return translate(\"Main Window\", \"In a benchmark\"); }\n");
    // Makes "out" look like a CMake build folder, so that Generated.cpp beside it is skipped.
    write(root.filePath("out/CMakeCache.txt"), "");
    write(root.filePath("out/Generated.cpp"), "QString t() { return translate(\"Main Window\", \"In a build\"); }\n");
    write(root.filePath(".hidden/Old.cpp"), "QString t() { return translate(\"Main Window\", \"Hidden\"); }\n");

    // Each entry is {}, empty and unfinished, as the scan knows source texts but no translations.
    const tsdata expected{
        {"Batch", {{{"Start", ""}, {}}}},
        {"Main Window", {{{"Two\nlines", ""}, {}}}},
        {"Marks Panel", {{{"Crop Marks", ""}, {}}, {{"Registration", "Marks Menu"}, {}}}},
        {"Preflight", {{{"and more", ""}, {}}}},
    };
    const tsdata scanned = sync::scanSources(FOLVANE_LUPDATE, root.path());
    EXPECT_EQ(scanned, expected);
    // Only "Start" is given as known, so the other four are listed: the context in brackets, the
    // source, and the comment in parentheses where there is one. A line break is shown as \n,
    // which keeps each message on one line.
    EXPECT_EQ(sync::messagesMissingFrom({{"Batch", {{{"Start", ""}, {}}}}}, scanned),
              QStringList({"[Main Window] Two\\nlines", "[Marks Panel] Crop Marks",
                           "[Marks Panel] Registration (Marks Menu)", "[Preflight] and more"}));
}

} // namespace

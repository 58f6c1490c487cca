// The bundled sample job, the demo that imposes it and the benchmark's preset.
#include "tests/application/Folvane/ChildProgram.h"
#include "tests/application/Folvane/ImposedPdf.h"
#include "tests/application/Presets/PresetFiles.h"
#include "tests/support/QStringPrinting.h"

#include "app/model/FVDocument.h"
#include "app/model/marks/MarksList.h"
#include "application/Presets/DocumentXml.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace {

using app::model::DocumentModel;
using program_test::ProgramRun;
using program_test::runWithoutDisplay;

const QString root = QStringLiteral(FOLVANE_ROOT);

// An unreadable file gives the same empty array as an empty one.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Elements in order with their attributes sorted: the writer orders
// attributes differently from one process to the next.
QStringList canonicalXml(const QByteArray& xml)
{
    // Start and end tags are kept, but no text or indentation: <a y="2" x="1"/> becomes "a x=1
    // y=2" and "/a".
    QStringList items;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            QStringList attributes;
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                attributes.append(attribute.name() + "=" + attribute.value());
            // Sorting here makes two writings of the same element equal; the elements themselves
            // stay in document order, so a moved element still shows as a difference.
            attributes.sort();
            items.append(reader.name() + " " + attributes.join(' '));
        } else if (reader.isEndElement()) {
            items.append("/" + reader.name());
        }
    }
    // Malformed XML also ends the loop above, so without this check a document cut short would
    // pass as a shorter list.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return items;
}

TEST(Examples, TheCommittedSampleIsWhatItsScriptWrites)
{
    const QString written = QDir::temp().filePath("sample.pdf");
    const ProgramRun script = runWithoutDisplay("python3", {root + "/examples/make_sample.py", "16", written});
    // Asserted first, because a failed script may have left no file worth comparing.
    ASSERT_EQ(script.exitCode, 0) << script.errors.toStdString();
    EXPECT_TRUE(fileBytes(written) == fileBytes(root + "/examples/sample.pdf"));
}

// A wrong call ends as a command-line tool's does, with the usage and status 2,
// not with a traceback, and writes nothing.
TEST(Examples, TheSampleScriptCalledWithoutAPageCountPrintsItsUsageAndEndsWith2)
{
    const QString written = QDir::temp().filePath("sample.pdf");
    // The other test of the script writes to this same path; a file left there would fail the
    // check that nothing is written.
    QFile::remove(written);
    // The problem is the line expected ahead of the usage. It is empty for --help, where the usage
    // comes first but still goes to the error output with status 2. The "+16" row matters because
    // Python's own int() accepts that text.
    const struct
    {
        QStringList arguments;
        QString problem;
    } cases[] = {
        {{"--help"}, ""},
        {{"abc", written}, "make_sample.py: 'abc' is not a page count\n"},
        {{"+16", written}, "make_sample.py: '+16' is not a page count\n"},
        {{"1", written}, "make_sample.py: the sample needs at least two pages\n"},
        {{"16", written, "extra"}, "make_sample.py: too many arguments\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun script =
            runWithoutDisplay("python3", QStringList{root + "/examples/make_sample.py"} + c.arguments);
        EXPECT_EQ(script.exitCode, 2);
        // Tested as a prefix, so the script may explain more after the usage line.
        EXPECT_TRUE(script.errors.startsWith(c.problem + "usage: make_sample.py [pages] [output.pdf]\n"))
            << script.errors.toStdString();
        EXPECT_FALSE(script.errors.contains("Traceback"));
        EXPECT_TRUE(script.output.isEmpty());
        EXPECT_FALSE(QFile::exists(written));
    }
}

// Read and written again by the serializer without a change: the current
// format, all of it as the serializer writes it.
TEST(Examples, TheCommittedPresetsAreBookletsInTheCurrentFormat)
{
    presets_test::registerModelTypes();
    struct Case
    {
        QString path;
        std::vector<QString> marks;
    };
    const Case cases[] = {
        {root + "/examples/booklet.fvPreset",
         {"app::model::CropMarksParameters", "app::model::ColorBarParameters", "app::model::CustomTextParameters"}},
        {root + "/bench/Booklet/booklet-crop-marks.fvPreset", {"app::model::CropMarksParameters"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The buffer below works on this array itself, not on a copy. It is opened for reading
        // only, so the array still holds the file's bytes for the comparison.
        QByteArray stored = fileBytes(c.path);
        QBuffer input(&stored);
        input.open(QIODevice::ReadOnly);
        app::model::FVDocument document;
        deserializeDocumentXml(document, &input);
        QBuffer output;
        output.open(QIODevice::WriteOnly);
        serializeDocumentXml(document, &output);
        EXPECT_EQ(canonicalXml(output.data()), canonicalXml(stored));

        // The round trip alone would pass for any preset in the current format, so the layout, the
        // trim box setting and the marks are checked on the model as well.
        const DocumentModel& model = *app::model::getDocumentModel(&document);
        EXPECT_EQ(model.layoutType(), DocumentModel::Booklet_SaddleStitch);
        EXPECT_TRUE(model.trimBoxAroundPages());
        // Class names are collected in list order and compared as a whole: a missing, added or
        // moved mark fails.
        std::vector<QString> marks;
        for (int i = 0; i < model.marksList()->count(); ++i)
            marks.push_back(QString::fromLatin1(model.marksList()->at(i)->metaObject()->className()));
        EXPECT_EQ(marks, c.marks);
    }
}

TEST(Examples, TheDemoPrintsThePathOfTheSampleBooklet)
{
    const QString folder = QDir::temp().filePath("demo");
    ASSERT_TRUE(QDir().mkpath(folder));
    const ProgramRun demo = runWithoutDisplay("bash", {root + "/examples/demo.sh", FOLVANE_PROGRAM, folder});
    ASSERT_EQ(demo.exitCode, 0) << demo.errors.toStdString();
    const QString booklet = folder + "/sample-booklet.pdf";
    // The whole standard output is compared, so any further line the demo prints fails the test.
    EXPECT_EQ(demo.output, booklet + "\n");
    const program_test::ImposedPdf imposed = program_test::readImposedPdf(booklet);
    EXPECT_TRUE(imposed.valid);
    // The sample has 16 pages, and a saddle-stitched booklet puts two on each side of a sheet: 16
    // / 2 = 8 sides, each a page of the imposed PDF.
    EXPECT_EQ(imposed.pages, 8);
    EXPECT_EQ(imposed.pagesWithTrimBox, 8);
}

// The marks drawn on the sheet stay as they were when the reference was made
// (tests/data/examples/README.md). Texts are drawn glyph by glyph now, which
// moves the anti-aliasing of a few pixels where letters touch by a few levels;
// a mark missing or in another colour moves many pixels by far more.
TEST(Examples, TheSampleBookletRendersAsItsReference)
{
    const QString folder = QDir::temp().filePath("demo");
    ASSERT_TRUE(QDir().mkpath(folder));
    const ProgramRun demo = runWithoutDisplay("bash", {root + "/examples/demo.sh", FOLVANE_PROGRAM, folder});
    ASSERT_EQ(demo.exitCode, 0) << demo.errors.toStdString();
    // Only the first page is rendered, at 50 dpi; the reference has to be of the same resolution,
    // or the sizes compared below differ.
    const ProgramRun raster = program_test::runChild({"--rasterize", "--dpi=50", "--from=1", "--count=1",
                                                      "--prefix=" + folder + "/sheet", folder + "/sample-booklet.pdf"});
    ASSERT_EQ(raster.exitCode, 0) << raster.console().toStdString();

    // Both images are brought to one format, so that a difference in how the two PNG files store
    // their pixels does not count.
    const QImage rendered = QImage(folder + "/sheet-01.png").convertToFormat(QImage::Format_RGB32);
    const QImage reference =
        QImage(root + "/tests/data/examples/sample-booklet-sheet-1.png").convertToFormat(QImage::Format_RGB32);
    // Two images that fail to load have the same empty size and no pixels, and would pass
    // everything below. With the reference known to be loaded, the size check also catches a
    // missing rendering.
    ASSERT_FALSE(reference.isNull());
    ASSERT_EQ(rendered.size(), reference.size());
    int differing = 0;
    int largest = 0;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            const QRgb a = rendered.pixel(x, y);
            const QRgb b = reference.pixel(x, y);
            // A pixel differs by its worst channel: (200, 100, 50) against (190, 104, 50) gives
            // 10, not the sum 14.
            const int difference =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            // The comparison adds 1 for a pixel with any difference at all, however small.
            differing += difference > 0;
            largest = std::max(largest, difference);
        }
    }
    // The two limits work together: this one catches a few pixels that are far off, the next one
    // many pixels that are slightly off.
    EXPECT_LE(largest, 24);
    // One pixel in a thousand, rounded down: an image of 600 x 400 may have 240 differing pixels.
    EXPECT_LE(differing, reference.width() * reference.height() / 1000);
}

TEST(Examples, AFailedDemoNamesItsLog)
{
    const QString folder = QDir::temp().filePath("demo");
    // A folder stands where the booklet should be written, which makes the imposition fail. The
    // same call creates the demo folder above it.
    ASSERT_TRUE(QDir().mkpath(folder + "/sample-booklet.pdf"));
    const ProgramRun demo = runWithoutDisplay("bash", {root + "/examples/demo.sh", FOLVANE_PROGRAM, folder});
    EXPECT_EQ(demo.exitCode, 1);
    EXPECT_EQ(demo.errors, "The demo imposition failed; its log is " + folder + "/demo-log.txt\n");
    // The log has to outlast the failed run and hold the program's own reason, since the demo's
    // message only points to it.
    EXPECT_TRUE(fileBytes(folder + "/demo-log.txt").contains("Error: destination is a folder"));
}

} // namespace

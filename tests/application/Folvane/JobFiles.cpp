/*
 * Builds the input of command-line tests and takes apart their output. Source PDFs come from A5
 * page dictionaries, and one function produces the bytes that add pages to such a PDF. Presets go
 * through writePreset, which creates a document, lets a callback such as booklet or oneUp shape
 * its model, and then serializes it to a file. The test fixture registers the model's types before
 * each test body runs.
 */
#include "tests/application/Folvane/JobFiles.h"

#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/application/Presets/PresetFiles.h"

#include "app/model/FVDocument.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "app/model/preprocessors/ScriptParameters.h"
#include "application/Presets/DocumentXml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace program_test {

namespace {

const std::string a5Page = "/MediaBox [0 0 420 595]";
const std::string annotatedA5Page = a5Page + " /Annots [<< /Subtype /Text /Rect [0 0 5 5] >>]";

toolbox::paper::multi_t points(double figure)
{
    toolbox::paper::multi_t length;
    length.set(toolbox::paper::units::pt, figure);
    return length;
}

} // namespace

QString temp(const QString& name)
{
    return QDir::temp().filePath(name);
}

QString presetsFolder()
{
    return dataFolder() + "/presets_v3";
}

QString writeSource(const char* name, int pages, const std::vector<int>& annotated)
{
    std::vector<std::string> entries(pages, a5Page);
    // Page numbers count from 1 and must not exceed pages: page 3 changes entries[2].
    for (int page : annotated)
        entries[page - 1] = annotatedA5Page;
    return QString::fromStdString(
        mupdf::test::writeTempFile(name, mupdf::test::buildPdf(mupdf::test::pageTree(entries))));
}

QByteArray sourcePdf(int pages)
{
    return mupdf::test::buildPdf(mupdf::test::pageTree(std::vector<std::string>(pages, a5Page)));
}

// Returns only the appended part, so the caller joins it to pdf, while all offsets count from the
// start of pdf. Going from 2 to 4 pages rewrites object 2 with kids 3 to 6 and adds objects 5 and
// 6. The last startxref is the one read, since an already updated PDF holds several.
QByteArray pagesAddedByAnUpdate(const QByteArray& pdf, int pages, int total)
{
    // The catalog is object 1, the page tree 2, the pages 3 onwards.
    const int previous = pdf.mid(pdf.lastIndexOf("startxref") + 9).trimmed().split('\n').first().toInt();
    QByteArray update;
    QList<int> offsets;
    const auto add = [&](int number, const QByteArray& body) {
        // Taken before the body is appended, so the offset points at the object's first byte.
        offsets.append(pdf.size() + update.size());
        update += QByteArray::number(number) + " 0 obj\n" + body + "\nendobj\n";
    };
    QByteArray kids;
    for (int page = 0; page < total; ++page)
        kids += QByteArray::number(page + 3) + " 0 R ";
    add(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(total) + " >>");
    for (int page = pages; page < total; ++page)
        add(page + 3, "<< /Type /Page /Parent 2 0 R " + QByteArray::fromStdString(a5Page) + " >>");
    // A cross-reference entry must be exactly 20 bytes, hence the padding and the space before the
    // newline: offset 1234 becomes 0000001234.
    const auto entry = [](int offset) { return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n"; };
    const int xref = pdf.size() + update.size();
    // Two subsections, because the object numbers have a gap: going from 2 to 4 pages, "2 1"
    // covers the page tree and "5 2" the new pages. The page tree was added first, so its offset
    // is the first.
    update += "xref\n2 1\n" + entry(offsets.first()) + QByteArray::number(pages + 3) + ' ' +
              QByteArray::number(total - pages) + '\n';
    for (int index = 1; index < offsets.size(); ++index)
        update += entry(offsets[index]);
    // Size is one more than the highest object number, total + 2. Prev leads to the older section,
    // which still locates the catalog and the old pages.
    update += "trailer\n<< /Size " + QByteArray::number(total + 3) + " /Root 1 0 R /Prev " +
              QByteArray::number(previous) + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return update;
}

QString writePreset(const QString& path, const std::function<void(app::model::DocumentModel&)>& setUp)
{
    app::model::FVDocument document;
    app::model::DocumentModel& model = *app::model::getDocumentModel(&document);
    // Set before the callback runs, so a set-up can still override it.
    model.setTrimBoxAroundPages(true);
    setUp(model);
    QFile file(path);
    // EXPECT, not ASSERT, because gtest's ASSERT macros only work in functions that return void.
    EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    serializeDocumentXml(document, &file);
    return path;
}

void booklet(app::model::DocumentModel& model)
{
    model.setLayoutType(app::model::DocumentModel::Booklet_SaddleStitch);
    model.setSheetWidth(points(842));
    model.setSheetHeight(points(595));
    // Two A5 pages side by side take 2 x 420 = 840 of the 842 points, which leaves no room for a
    // real gap.
    model.setGapsHorizontal(app::model::GapValues("pt;0", toolbox::physical::units::pt));
}

void oneUp(app::model::DocumentModel& model)
{
    model.setLayoutType(app::model::DocumentModel::NUp);
    model.setColumns(1);
    model.setRows(1);
    model.setSheetWidth(points(420));
    model.setSheetHeight(points(595));
}

QString writeSlowPreset(const QString& path, int milliseconds)
{
    return writePreset(path, [milliseconds](app::model::DocumentModel& model) {
        oneUp(model);
        app::model::PreprocessorsList& preprocessors = *model.preprocessorsListObject();
        // A failure here leaves only the lambda; writePreset still serializes the model as it then
        // stands.
        ASSERT_TRUE(preprocessors.append("app::model::ScriptParameters"));
        // The script spins until the clock passes its end time, then calls fv.add for each page in
        // order.
        std::dynamic_pointer_cast<app::model::ScriptParameters>(preprocessors.preprocessors().value(0))
            ->setScript(QString("var end = Date.now() + %1; while (Date.now() < end) {}\n"
                                "for (var i = 0; i < fv.pages.length; ++i) fv.add(fv.pages[i]);")
                            .arg(milliseconds));
    });
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that exists but is empty or can't be opened gives the same result as a missing one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // A failed ASSERT returns from this function only, so the calling test goes on unless it
    // checks for failures itself.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QStringList runLines(const ProgramRun& run, const QString& startLine)
{
    QStringList lines = run.output.split('\n', Qt::SkipEmptyParts);
    // Starts at the first match. Without one, indexOf gives -1 and mid returns all lines.
    return lines.mid(lines.indexOf(startLine));
}

QStringList consoleLines(const ProgramRun& run)
{
    return run.console().split('\n', Qt::SkipEmptyParts);
}

void CommandLineTest::SetUp()
{
    presets_test::registerModelTypes();
}

} // namespace program_test

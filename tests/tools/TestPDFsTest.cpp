/*
 * Runs the generators of test PDFs and inspects the files they write. The writer is tested through
 * OFileParams, where a content callback draws each page, and the result is loaded back to compare
 * boxes and rotation. The driver, test::generateTestPDFs, is tested by the files it leaves, the
 * order of its log lines, one rendered page and the colour spaces that qpdf reports. Several tests
 * change process-wide or shared state, namely the log target and the current folder.
 */
#include "tools/TestPDFs.h"

#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/Services.h"

#include "tests/support/LogFile.h"
#include "tests/support/QStringPrinting.h"
#include "tests/tools/EnginePages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

#include <functional>
#include <set>

using Rect = pdf::RectTemplate<double>;
using test::fixtures::load;

namespace {

class TestPDFs : public test::fixtures::EngineFiles
{ };

// Listed in the order in which the driver writes them; the log check below depends on it.
const char* const kFileNames[] = {"color_boxes.pdf", "bitmaps.pdf", "SeparationCS_64.pdf"};

// Per page, its Separation colour spaces as "<object> <colorant>", read by qpdf.
std::vector<QStringList> pageSeparations(const QString& path)
{
    const QJsonObject json = test::fixtures::qpdfJson(path, {QStringLiteral("pages"), QStringLiteral("qpdf")});
    // In qpdf's JSON the "qpdf" entry is an array whose second element maps object names to
    // objects. The first element holds only header data.
    const QJsonObject objects = json[QStringLiteral("qpdf")].toArray()[1].toObject();
    // Follows a reference such as "12 0 R" to the entry "obj:12 0 R". An unknown reference gives
    // an undefined value, which later turns into an empty object or array instead of an error.
    const auto value = [&](const QString& reference) {
        return objects[QStringLiteral("obj:") + reference][QStringLiteral("value")];
    };

    std::vector<QStringList> pages;
    for (const QJsonValue& page : json[QStringLiteral("pages")].toArray()) {
        // Expects /Resources and /ColorSpace to be written directly in the page's dictionary. If
        // either were a reference or inherited, the page would give an empty list.
        const QJsonObject spaces =
            value(
                page[QStringLiteral("object")].toString())[QStringLiteral("/Resources")][QStringLiteral("/ColorSpace")]
                .toObject();
        QStringList separations;
        for (const QJsonValue& reference : spaces) {
            const QJsonArray space = value(reference.toString()).toArray();
            // A Separation space is an array of the family name, the colorant, the alternate space
            // and the tint transform. The reference is kept in front of the colorant so that
            // spaces with the same colorant but different objects stay distinct.
            if (space[0] == QStringLiteral("/Separation"))
                separations << reference.toString() + " " + space[1].toString();
        }
        pages.push_back(separations);
    }
    return pages;
}

} // namespace

TEST_F(TestPDFs, WriterSetsTheBoxesAsInsetsAndDrawsEveryPage)
{
    test::OFileParams params;
    params.name = "boxes.pdf";
    params.pageCount = 2;
    params.pageBox = {10, 20, 310, 420};
    params.rotation = pdf::eRotation::Rotation90;
    // Insets are given as left, bottom, right, top and measured inwards from the page box. For the
    // trim box that is 10 + 5, 20 + 6, 310 - 7 and 420 - 8, so 15, 26, 303, 412.
    params.boxes = {{pdf::ePageBoxType::TrimBox, {5, 6, 7, 8}}, {pdf::ePageBoxType::CropBox, {1, 1, 1, 1}}};
    std::vector<int> drawn;
    params.content = [&](pdf::IPDFOStreamPtr, int index, const test::OFileParams& page) {
        EXPECT_EQ(page.pageBox, params.pageBox);
        drawn.push_back(index);
    };

    const pdf::IPDFDocumentPtr document = load(write(params));
    // The callback runs once per page, with indices from 0 in ascending order.
    EXPECT_EQ(drawn, (std::vector<int>{0, 1}));
    ASSERT_EQ(document->getPageCount(), 2u);
    for (std::uint64_t index = 0; index < 2; ++index) {
        const pdf::IPDFPagePtr page = document->getPage(index);
        EXPECT_EQ(page->getBox(pdf::ePageBoxType::MediaBox), (Rect{10, 20, 310, 420}));
        EXPECT_EQ(page->getBox(pdf::ePageBoxType::CropBox), (Rect{11, 21, 309, 419}));
        EXPECT_EQ(page->getBox(pdf::ePageBoxType::TrimBox), (Rect{15, 26, 303, 412}));
        EXPECT_EQ(page->getRotation(), pdf::eRotation::Rotation90);
    }
}

TEST_F(TestPDFs, WriterWithoutPagesCallsNoContentAndWithoutContentWritesNoFile)
{
    test::OFileParams params;
    params.name = "empty.pdf";
    params.pageBox = {0, 0, 100, 100};
    // No callback has been set, so this also shows that zero pages do not need one.
    EXPECT_EQ(load(write(params))->getPageCount(), 0u);

    params.name = "no-content.pdf";
    params.pageCount = 1;
    // Calling an empty std::function throws std::bad_function_call. It has to reach the caller,
    // and no file may remain under the requested name.
    EXPECT_THROW(write(params), std::bad_function_call);
    EXPECT_FALSE(QFileInfo::exists(QDir::temp().filePath(QStringLiteral("no-content.pdf"))));
}

TEST_F(TestPDFs, DriverWritesTheThreeFilesIntoTheFolderLoggingEachPath)
{
    folvane::test::logText(); // the log goes to a file from here on
    const QString folder = QDir::temp().filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(folder));
    test::generateTestPDFs(pdf::Services::instance(), QDir::temp().filePath(QStringLiteral("no-images")), folder);

    const QString log = folvane::test::logText();
    // indexOf gives -1 for a missing line, and -1 is not greater than the starting value. One
    // comparison thus checks that each path is logged and that the lines come in the order of
    // kFileNames.
    int previous = -1;
    for (const char* name : kFileNames) {
        const QString path = folder + QDir::separator() + name;
        EXPECT_TRUE(QFileInfo::exists(path)) << name;
        const int logged = log.indexOf("Generating test: " + path);
        EXPECT_GT(logged, previous) << name;
        previous = logged;
    }

    // A folder without images: one blank page.
    const pdf::IPDFDocumentPtr document = load(folder + "/bitmaps.pdf");
    const pdf::IPDFPagePtr bitmaps = document->getPage(0);
    EXPECT_EQ(bitmaps->getBox(pdf::ePageBoxType::MediaBox), (Rect{0, 0, 2000, 3000}));
    // 2000 × 3000 points at a scale of 0.1 give 200 × 300 pixels. Both images are brought to the
    // same format before they are compared.
    QImage blank(200, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(test::fixtures::rendered(bitmaps, 0.1).convertToFormat(QImage::Format_RGB32), blank);

    // Every page a Separation space named "Idiocy" over one of five alternates;
    // the output writes each of those spaces once, whatever the page count.
    const std::vector<QStringList> separations = pageSeparations(folder + "/SeparationCS_64.pdf");
    ASSERT_EQ(separations.size(), 64u);
    // Collects object and colorant pairs over all 64 pages. If each page wrote its own copy of the
    // space, the set would hold 64 entries instead of at most five.
    std::set<QString> spaces;
    for (const QStringList& page : separations) {
        ASSERT_EQ(page.size(), 1);
        EXPECT_TRUE(page[0].endsWith(QStringLiteral(" /Idiocy"))) << page[0].toStdString();
        spaces.insert(page[0]);
    }
    EXPECT_GT(spaces.size(), 1u);
    EXPECT_LE(spaces.size(), 5u);
}

// The option's default once gave paths directly under the root folder.
TEST_F(TestPDFs, EmptyOutputFolderIsTheCurrentFolder)
{
    // An absolute path, so the checks at the end look in this folder whatever the current folder
    // is by then.
    const QString current = QDir::temp().filePath(QStringLiteral("current"));
    ASSERT_TRUE(QDir().mkpath(current));
    ASSERT_TRUE(QDir::setCurrent(current));
    test::generateTestPDFs(pdf::Services::instance(), QString(), QString());
    for (const char* name : kFileNames)
        EXPECT_TRUE(QFileInfo::exists(current + "/" + name)) << name;
}

#include "tools/JobSnapshot.h"

#include "tests/support/QStringPrinting.h"
#include "tests/support/SmallDisk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using pdf::imposition::Sheet;
using test::JobSnapshot;

namespace {

std::shared_ptr<Sheet> sheetWithPages(int pages, bool trimBox = false)
{
    auto sheet = std::make_shared<Sheet>();
    sheet->size = {100, 50};
    if (trimBox)
        sheet->trimBox = {5, 5, 95, 45};
    for (int i = 0; i < pages; ++i)
        sheet->pages.push_back({i, {0, 0, 50, 50}, {1, 1, 49, 49}, {0, 0, 48, 48}, 0});
    return sheet;
}

std::shared_ptr<Sheet> sheetWithText(const std::string& text)
{
    auto sheet = sheetWithPages(0);
    sheet->texts.push_back({});
    sheet->texts.back().text = text;
    sheet->texts.back().color = "a \"quoted\" & <angled> colour";
    return sheet;
}

QString compare(const test::SheetList& job, const QString& reference)
{
    const auto result = JobSnapshot().compareJobWithReference(job, reference);
    EXPECT_EQ(result.ok, result.message.isEmpty());
    return result.ok ? QStringLiteral("ok") : result.message;
}

QString readFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

} // namespace

TEST(JobSnapshotXml, LayoutOfASmallJob)
{
    EXPECT_EQ(JobSnapshot().xmlText({}), "<document>\n    <sheets list=\"0\"/>\n</document>\n");

    EXPECT_EQ(JobSnapshot().xmlText({sheetWithPages(1)}),
              "<document>\n"
              "    <sheets list=\"1\">\n"
              "        <item_0>\n"
              "            <flipped value=\"false\"/>\n"
              "            <hasTrimBox value=\"false\"/>\n"
              "            <images list=\"0\"/>\n"
              "            <lines list=\"0\"/>\n"
              "            <pages list=\"1\">\n"
              "                <item_0>\n"
              "                    <angle value=\"Rotation0\"/>\n"
              "                    <nPage value=\"0\"/>\n"
              "                    <rcBleedTarget value=\"rect { 0, 50, 50, 0 }\"/>\n"
              "                    <rcTrimTarget value=\"rect { 1, 49, 49, 1 }\"/>\n"
              "                    <rectSource value=\"rect { 0, 48, 48, 0 }\"/>\n"
              "                </item_0>\n"
              "            </pages>\n"
              "            <rects list=\"0\"/>\n"
              "            <size value=\"size { 100, 50 }\"/>\n"
              "            <texts list=\"0\"/>\n"
              "        </item_0>\n"
              "    </sheets>\n"
              "</document>\n");
}

TEST(JobSnapshotXml, WrittenFileComparesEqualWithAwkwardTexts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("job.xml");
    const test::SheetList jobs[] = {
        {},
        {sheetWithPages(2, true), sheetWithText("line\nbreak\r\ttab 'single' \"double\" & <b> %1 \xe2\x82\xac")},
    };
    for (const auto& job : jobs) {
        JobSnapshot().writeJobSnapshot(job, path);
        EXPECT_EQ(compare(job, readFile(path)), "ok");
        EXPECT_FALSE(readFile(path).contains('\t')); // control characters travel as references
    }
}

TEST(JobSnapshotXml, WriteFailuresAreReportedAndKeepTheOldFile)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing/job.xml");
    try {
        JobSnapshot().writeJobSnapshot({}, missing);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString(error.what()),
                  QStringLiteral("Can't write the job snapshot to '%1': No such file or directory").arg(missing));
    }

    const QString path = dir.filePath("job.xml");
    JobSnapshot().writeJobSnapshot({sheetWithPages(1)}, path);
    const QString before = readFile(path);
    auto bad = sheetWithPages(1);
    bad->pages[0].angle = 45;
    EXPECT_THROW(JobSnapshot().writeJobSnapshot({bad}, path), std::runtime_error);
    EXPECT_EQ(readFile(path), before);
}

TEST(JobSnapshotXml, ASnapshotOntoAFullDiskIsAFailureAndKeepsTheOldFile)
{
    folvane::test::SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.unavailable;
    const QString path = disk.filePath("job.xml");
    JobSnapshot().writeJobSnapshot({sheetWithPages(1)}, path);
    const QString before = readFile(path);
    disk.fill();
    try {
        JobSnapshot().writeJobSnapshot({sheetWithPages(2)}, path);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString(error.what()),
                  QStringLiteral("Can't write the job snapshot to '%1': No space left on device").arg(path));
    }
    EXPECT_EQ(readFile(path), before);
}

TEST(JobSnapshotComparison, ReportsTheFirstDifferenceWithItsPath)
{
    const test::SheetList job = {sheetWithPages(1), sheetWithPages(3), sheetWithPages(0)};
    const QString reference = JobSnapshot().xmlText(job);
    auto replaced = [&](const QString& from, const QString& to, int nth = 0) {
        QString text = reference;
        int at = -1;
        for (int i = 0; i <= nth; ++i)
            at = text.indexOf(from, at + 1);
        return text.replace(at, from.size(), to);
    };

    const struct
    {
        QString reference;
        const char* message;
    } cases[] = {
        {reference, "ok"},
        {"<other/>", "root: key count mismatch (1 != 0)"},
        {"<x><sheets list=\"0\"/></x>", "root.sheets: list size mismatch (3 != 0)"},
        {replaced("<item_0>", "<item_0>\n<trimBox value=\"rect { 1, 2, 3, 4 }\"/>"),
         "root.sheets[0]: key count mismatch (8 != 9)"},
        {replaced("rcTrimTarget value=\"rect { 1, 49, 49, 1 }\"", "rcTrimTarget value=\"rect { 1, 49, 49, 2 }\"", 3),
         "root.sheets[1].pages[2].rcTrimTarget: value mismatch (rect { 1, 49, 49, 1 } != rect { 1, 49, 49, 2 })"},
        // "pages" sorts before "size": only the page difference is reported
        {replaced("size { 100, 50 }", "size { 1, 1 }").replace("Rotation0", "Rotation90"),
         "root.sheets[0].pages[0].angle: value mismatch (Rotation0 != Rotation90)"},
        {replaced("size { 100, 50 }", "size { 100.000, 50 }"),
         "root.sheets[0].size: value mismatch (size { 100, 50 } != size { 100.000, 50 })"},
        {replaced("<flipped value=\"false\"/>", "<flipped other=\"false\"/>"),
         "root.sheets[0].flipped: value mismatch (false != )"},
        {replaced("<flipped value=\"false\"/>", "<flipped/>"), "root.sheets[0]: key count mismatch (8 != 7)"},
        {replaced("<flipped ", "<flopped "), "root.sheets[0].flipped: type mismatch (QString != )"},
        {replaced("<pages list=\"1\">", "<pages list=\"1\">\n<!-- one more -->"),
         "root.sheets[0].pages: list size mismatch (1 != 2)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compare(job, c.reference), QString(c.message)) << c.reference.toStdString();
}

TEST(JobSnapshotComparison, ListsAreReadByTheirChildrenAlone)
{
    const test::SheetList job = {sheetWithPages(2)};
    QString reference = JobSnapshot().xmlText(job);
    reference.replace("<sheets list=\"1\">", "<sheets list=\"7\">")
        .replace("item_1", "entry")
        .replace("item_0", "whatever");
    EXPECT_EQ(compare(job, reference), "ok");
}

TEST(JobSnapshotComparison, AnEmptyTextAndAMissingValueCompareEqual)
{
    const test::SheetList job = {sheetWithText("")};
    const QString reference = JobSnapshot().xmlText(job).replace("<text value=\"\"/>", "<text other=\"x\"/>");
    EXPECT_EQ(compare(job, reference), "ok");
}

TEST(JobSnapshotComparison, ReferenceThatIsNoXmlThrowsWithPosition)
{
    for (const QString& text : {QString(), QStringLiteral("<document>\n<sheets>")}) {
        try {
            JobSnapshot().compareJobWithReference({}, text);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            const QString message = error.what();
            EXPECT_TRUE(message.startsWith("Provided data does not represent XML document.\n"))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QRegExp(": \\d+, \\d+$"))) << message.toStdString();
        }
    }
}

TEST(JobSnapshotComparison, AValueWithoutTextFormIsAnErrorNotADifference)
{
    auto bad = sheetWithText("x");
    bad->texts[0].font = static_cast<pdf::eFont>(3);
    EXPECT_THROW(JobSnapshot().compareJobWithReference({bad}, "<document/>"), std::runtime_error);
    EXPECT_THROW(JobSnapshot().xmlText({bad}), std::runtime_error);
}

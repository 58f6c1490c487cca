// A preset whose values are out of range: the run says which value of the
// preset was brought into range instead of failing later for another reason.
#include "tests/application/Folvane/JobFiles.h"
#include "tests/support/QStringPrinting.h"

#include <QProcess>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

using program_test::CommandLineTest;
using program_test::consoleLines;
using program_test::defaultLog;
using program_test::fileBytes;
using program_test::oneUp;
using program_test::ProgramRun;
using program_test::runChild;
using program_test::temp;
using program_test::writeFile;
using program_test::writePreset;
using program_test::writeSource;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

using PresetRange = CommandLineTest;

// The width of the first page, in points, as pdfinfo reads it; 0 without one.
double firstPageWidth(const QString& pdf)
{
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished();
    const QRegularExpressionMatch size =
        QRegularExpression("Page size: +([0-9.]+) x").match(QString::fromUtf8(info.readAllStandardOutput()));
    return size.hasMatch() ? size.captured(1).toDouble() : 0;
}

TEST_F(PresetRange, AValueOutOfRangeIsNamedWhenThePresetLoads)
{
    const QByteArray preset = fileBytes(writePreset(temp("one-up.fvPreset"), oneUp));
    const QRegularExpression sheetWidth("(<sheetWidth [^>]*value=\")[^\"]*\"");
    ASSERT_TRUE(sheetWidth.match(QString::fromUtf8(preset)).hasMatch());
    const struct
    {
        const char* written;
        const char* warning; // "" for none
        double sheetWidth;
    } cases[] = {
        // A length without a figure is no value the preset holds: the default, unsaid.
        {"nan_mm", "", 842},
        {"-500_mm", "sheetWidth = -500_mm; -> 1_pt;", 1},
        {"1e308_mm", "sheetWidth = 1e+308_mm; -> 14400_pt;", 14400},
    };
    const QString source = writeSource("in.pdf", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        const QString path = temp("damaged.fvPreset");
        const QString damaged = QString::fromUtf8(preset).replace(sheetWidth, QStringLiteral("\\1%1\"").arg(c.written));
        writeFile(path, damaged.toUtf8());
        const QString output = temp("out.pdf");
        const ProgramRun run = runChild({"--impose", "--ignore-preflight", "--preset=" + path, source, output});
        const QStringList expected =
            *c.warning ? QStringList{QStringLiteral("WARNING:     Provided value is out of range: ") + c.warning}
                       : QStringList();
        EXPECT_EQ(consoleLines(run).filter("out of range"), expected) << run.console().toStdString();
        EXPECT_THAT(run.console().toStdString(), Not(HasSubstr("MediaBox")));
        EXPECT_EQ(firstPageWidth(output), c.sheetWidth);
    }
}

// An old preset holds none of the content margins of later formats: where its
// placement gives no offset the upgrade leaves a margin without a figure, which
// takes its default without a word; the upgrade's own warning stays.
TEST_F(PresetRange, TheMarginsAnOldPresetLacksTakeTheirDefaultsUnsaid)
{
    const struct
    {
        const char* version;
        const char* placement;
        int exitCode;
        QStringList warnings;
    } cases[] = {
        {"310", "FixedSheet", 0, {}},
        {"20220327", "CenteredSheet", 0, {}},
        {"20220327", "Sideways", 255, {"ERROR:       This preset uses unknown or unsupported content placement mode."}},
    };
    const QString source = writeSource("in.pdf", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.placement);
        const QString preset = temp("old.fvPreset");
        writeFile(preset, QStringLiteral("<document version=\"%1\">\n"
                                         "    <root type=\"app::model::DocumentModel\">\n"
                                         "        <contentPlacement value=\"%2\" "
                                         "type=\"app::model::DocumentModel::eContentPlacement\"/>\n"
                                         "    </root>\n"
                                         "    <type value=\"app::model::FVDocument\" type=\"QString\"/>\n"
                                         "    <version value=\"%1\" type=\"int\"/>\n"
                                         "</document>\n")
                              .arg(c.version, c.placement)
                              .toUtf8());
        const ProgramRun run =
            runChild({"--impose", "--ignore-preflight", "--preset=" + preset, source, temp("out.pdf")});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.console().toStdString();
        EXPECT_EQ(consoleLines(run).filter(QRegularExpression("^(WARNING|ERROR):")), c.warnings)
            << run.console().toStdString();
        EXPECT_FALSE(fileBytes(defaultLog()).contains("out of range"));
    }
}

} // namespace

// The screenshot program on the bundled sample job, without a display.
#include "tests/application/Folvane/ChildProgram.h"
#include "tools/screenshots/ScreenStates.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

const QString root = QStringLiteral(FOLVANE_ROOT);

bool isOneColour(const QImage& picture)
{
    const QRgb first = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

TEST(Screenshots, EveryStateIsAWindowSizedPictureWithSomethingOnIt)
{
    const QString folder = QDir::temp().filePath("screenshots");
    const program_test::ProgramRun run = program_test::runWithoutDisplay(
        SCREENSHOTS_PROGRAM, {root + "/examples/sample.pdf", root + "/examples/booklet.fvPreset", folder});
    ASSERT_EQ(run.exitCode, 0) << run.console().toStdString();
    for (const screenshots::ScreenState& state : screenshots::screenStates()) {
        SCOPED_TRACE(state.file);
        const QImage picture(QDir(folder).filePath(QString::fromLatin1(state.file)));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(1280, 800));
        EXPECT_FALSE(isOneColour(picture));
    }
}

TEST(Screenshots, AMissingSourceFailsWithAMessageAndWritesNothing)
{
    const QString folder = QDir::temp().filePath("screenshots");
    const program_test::ProgramRun run = program_test::runWithoutDisplay(
        SCREENSHOTS_PROGRAM, {root + "/examples/missing.pdf", root + "/examples/booklet.fvPreset", folder});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains("No screenshots")) << run.console().toStdString();
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

} // namespace

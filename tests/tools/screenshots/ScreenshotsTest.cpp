// The screenshot program on the bundled sample job, without a display: each
// state on a run of its own, and pictures that come out the same on every run.
#include "tests/application/Folvane/ChildProgram.h"
#include "tools/screenshots/ScreenStates.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <future>
#include <ostream>

namespace {

const QString root = QStringLiteral(FOLVANE_ROOT);

program_test::ProgramRun takePictures(const QString& folder, const QStringList& pictures)
{
    return program_test::runWithoutDisplay(
        SCREENSHOTS_PROGRAM,
        QStringList{root + "/examples/sample.pdf", root + "/examples/booklet.fvPreset", folder} + pictures);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

class EveryState : public ::testing::TestWithParam<screenshots::ScreenState>
{ };

TEST_P(EveryState, IsAWindowSizedPictureWithSomethingOnIt)
{
    const QString folder = QDir::temp().filePath("screenshots");
    const QString file = QString::fromLatin1(GetParam().file);
    const program_test::ProgramRun run = takePictures(folder, {file});
    ASSERT_EQ(run.exitCode, 0) << run.console().toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{file});
    const QImage picture(QDir(folder).filePath(file));
    ASSERT_FALSE(picture.isNull());
    // The right pane alone, cut from the smallest window; the rest show the
    // window, at its smallest or at the tests' size.
    if (file.startsWith("right-pane")) {
        EXPECT_EQ(picture.width(), 250);
        EXPECT_LT(picture.height(), 600);
    } else if (file.startsWith("smallest-")) {
        EXPECT_EQ(picture.size(), QSize(1000, 600));
    } else {
        EXPECT_EQ(picture.size(), QSize(1280, 800));
    }
    EXPECT_FALSE(isOneColour(picture));
}

std::string testName(const screenshots::ScreenState& state)
{
    std::string name = QString::fromLatin1(state.file).chopped(4).toStdString();
    for (char& character : name) {
        if (character == '-')
            character = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryState, ::testing::ValuesIn(screenshots::screenStates()),
                         [](const auto& info) { return testName(info.param); });

// Pictures that showed what one run had and the next had not: paths of the
// run's temporary folders, sheets still loading, ticks not drawn yet.
TEST(Screenshots, TwoRunsTakeTheSamePictures)
{
    const QStringList pictures{"welcome.png", "batch-finished.png", "hot-folders.png", "working-document.png"};
    const QString first = QDir::temp().filePath("first");
    const QString second = QDir::temp().filePath("second");
    // Side by side, as a busy machine runs them.
    std::future<program_test::ProgramRun> firstRun = std::async(std::launch::async, takePictures, first, pictures);
    const program_test::ProgramRun secondRun = takePictures(second, pictures);
    for (const program_test::ProgramRun& run : {firstRun.get(), secondRun})
        ASSERT_EQ(run.exitCode, 0) << run.console().toStdString();
    for (const QString& picture : pictures) {
        const QByteArray taken = contentOf(QDir(first).filePath(picture));
        EXPECT_FALSE(taken.isEmpty()) << picture.toStdString();
        EXPECT_TRUE(taken == contentOf(QDir(second).filePath(picture))) << picture.toStdString();
    }
}

TEST(Screenshots, AMissingSourceOrAnUnknownPictureFailsWithAMessageAndWritesNothing)
{
    const QString folder = QDir::temp().filePath("screenshots");
    const struct
    {
        QString source;
        QStringList pictures;
    } runs[] = {{root + "/examples/missing.pdf", {}}, {root + "/examples/sample.pdf", {"no-such-state.png"}}};
    for (const auto& failing : runs) {
        const program_test::ProgramRun run = program_test::runWithoutDisplay(
            SCREENSHOTS_PROGRAM,
            QStringList{failing.source, root + "/examples/booklet.fvPreset", folder} + failing.pictures);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.errors.contains("No screenshots")) << run.console().toStdString();
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    }
}

} // namespace

namespace screenshots {

// Named by its picture in the test's name.
void PrintTo(const ScreenState& state, std::ostream* out)
{
    *out << state.file;
}

} // namespace screenshots

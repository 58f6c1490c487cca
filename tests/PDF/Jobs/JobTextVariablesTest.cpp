/*
 * Checks what the manager's text formatters put in place of variables such as {trimsize} and
 * {date}. The tests set up the model and the source, then expand a template through formatted(),
 * which asks the manager for a formatter on each call. The variables are filled on request, keep
 * their values until invalidate(), and are not kept when the fill fails. The unit comes from the
 * process-wide Settings, so the tests that print lengths set it themselves.
 */
#include "PDF/Jobs/ImpositionManager.h"
#include "basics/Settings.h"

#include "tests/PDF/Jobs/JobFixture.h"

#include <QDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

namespace {

using pdf::eImpositionType;
using pdf::test::millimetres;
using pdf::test::points;

class JobTextVariables : public pdf::test::JobOnMuPDF
{
protected:
    void SetUp() override
    {
        JobOnMuPDF::SetUp();
        setOneUp(300, 400);
    }

    std::string formatted(const char* text) const { return manager().textFormatter(QString::fromUtf8(text))->text(); }

    // A4 pages whose trim box is the whole page.
    void openA4Source(int pageCount)
    {
        pdf::test::SourcePage a4;
        // 210 x 297 mm in points: 210 / 25.4 * 72 = 595.2756.
        a4.mediaBox = {0, 0, 595.2756, 841.8898};
        openSource(std::vector<pdf::test::SourcePage>(static_cast<std::size_t>(pageCount), a4));
    }
};

TEST_F(JobTextVariables, LengthsInTheUnitOfMeasurement)
{
    Settings::instance().set(QStringLiteral("measurement"), QStringLiteral("mm"));
    model().setGapsHorizontal(app::model::GapValues(QStringLiteral("mm;10 5"), toolbox::paper::units::mm));
    model().setGapsVertical(app::model::GapValues(QStringLiteral("pt;72"), toolbox::paper::units::pt));
    model().setGridStepAndRepeatRows(2);
    model().setGridStepAndRepeatColumns(3);
    model().setGridStepAndRepeatGapH(millimetres(4.5));
    model().setGridStepAndRepeatGapV(points(36));
    setMargins(72, 36, 0, 14.173);
    openA4Source(1);

    EXPECT_EQ(formatted("{trimsize} {pagesize} {units}"), "210.000x297.000 210.000x297.000 mm");
    // Gaps are written without trailing zeros, 72 pt as 25.4, while the other lengths get three
    // decimals: 36 pt is 12.700.
    EXPECT_EQ(formatted("{hgaps}|{vgaps}"), "10 5|25.4");
    EXPECT_EQ(formatted("{gridrows}x{gridcolumns} {gridhgap} {gridvgap}"), "2x3 4.500 12.700");
    EXPECT_EQ(formatted("{lmargin} {rmargin} {tmargin} {bmargin}"), "25.400 12.700 0.000 5.000");
}

TEST_F(JobTextVariables, PointsAndTheSourceFile)
{
    Settings::instance().set(QStringLiteral("measurement"), QStringLiteral("pt"));
    setMargins(36, 0, 0, 0);
    model().setGridStepAndRepeatRows(2);
    // Must come before openSource(), which writes the PDF to this path and opens it from there.
    sourcePath = QDir::temp().filePath(QStringLiteral("orders/job.pdf"));
    openSource(1);
    EXPECT_EQ(formatted("{lmargin} {gridrows} {units} {trimsize}"), "36.000 2 pt 100.000x150.000");
    EXPECT_EQ(formatted("{filename}"), "job.pdf");
    EXPECT_EQ(formatted("{filepath}"), sourcePath.toStdString());
}

TEST_F(JobTextVariables, EveryCallerGetsAClone)
{
    openSource(1);
    const QString text = QStringLiteral("{filename} {sheet}");
    const pdf::imposition::ITextFormatterPtr first = manager().textFormatter(text);
    const pdf::imposition::ITextFormatterPtr second = manager().textFormatter(text);
    ASSERT_NE(first, second);
    first->setVariable("sheet", "1");
    second->setVariable("sheet", "2");
    EXPECT_EQ(first->text(), "source.pdf 1");
    EXPECT_EQ(second->text(), "source.pdf 2");
    // A third formatter knows nothing of the values set on the other two, and a variable without a
    // value stays in the text as written.
    EXPECT_EQ(formatted("{filename} {sheet}"), "source.pdf {sheet}");
}

TEST_F(JobTextVariables, TakenOnceUntilTheNextInvalidation)
{
    // The local time moves when the time zone does; the variables keep theirs.
    qputenv("TZ", "UTC0");
    openSource(3);
    const std::string time = formatted("{date} {time}");
    // POSIX offsets count westwards, so this zone is 5:30 ahead of UTC and a newly taken time
    // would differ.
    qputenv("TZ", "IST-5:30");
    EXPECT_EQ(formatted("{date} {time}"), time);
    for (int place = 0; place < 3; ++place)
        manager().sheet(place, eImpositionType::ImpositionExport);
    EXPECT_EQ(formatted("{date} {time}"), time);

    manager().invalidate();
    EXPECT_NE(formatted("{date} {time}"), time);
}

TEST_F(JobTextVariables, AFailedFillLeavesNoVariables)
{
    // Without a first page there is no trim size: every request fails, none hands out
    // what was filled before the failure.
    openSource(0);
    ASSERT_NO_THROW(manager().sheetBuilder());
    // The second attempt matters: {units} needs no page, so variables left over from the first
    // would let it succeed.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([this] { formatted("{units}"); },
                    testing::ThrowsMessage<std::exception>(testing::StrEq("Requested page index is out of bounds")))
            << "attempt " << attempt;
}

} // namespace

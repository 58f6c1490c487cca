#include "PDF/Objects/Services.h"

#include "tests/PDF/Preview/PreflightJob.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

// The report the command-line imposition prints after writing its output: a
// single-sided 1 x 1 N-Up job on a 300 x 400 sheet.
class CommandLineReport : public pdf::test::PreflightJob
{
protected:
    void SetUp() override
    {
        PreflightJob::SetUp();
        setOneUp(300, 400);
    }
};

TEST_F(CommandLineReport, NamesTheFailingCheckWithItsDetails)
{
    openPages({pdf::test::plainPage(), pdf::test::annotatedPage(), pdf::test::plainPage()});
    EXPECT_EQ(dashboard().validate(),
              QStringLiteral("Preflight failure, Indicates whether source PDF contains unsupported elements (like "
                             "annotations): PDF annotations found at page(s) 2\n"
                             "These elements are not supported and will not be copied to the output file.\n"));
}

} // namespace

/*
 * Covers two preflight checks that look at the job's settings: one lists marks whose image is not
 * loaded, the other gathers the issues raised by preprocessors. The tests edit the document model
 * through its lists, run an update and compare status and text. Images are small PDFs registered
 * as resources, and preprocessor failures are thrown from a service hook.
 */
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/PreprocessorException.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "PDF/Preview/Preflight/PreflightEnums.h"
#include "app/model/marks/MarksList.h"
#include "app/model/preprocessors/PreprocessorsList.h"

#include "tests/PDF/Preview/PreflightJob.h"
#include "tests/support/QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

using namespace pdf;
using namespace pdf::preflight;

// Places of the two checks in the dashboard's list, as check() takes them.
constexpr int marks = 3;
constexpr int preprocessing = 5;

class JobChecks : public test::PreflightJob
{
protected:
    Indicator& checked(int place)
    {
        EXPECT_TRUE(check(place).runUpdate());
        return check(place);
    }

    // Appends a mark of the kind showing the image.
    void addMark(const char* kind, const QString& image, const QString& label)
    {
        const auto list = model().marksList();
        // The new mark goes to the end of the list, so count() - 1 finds it again. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_TRUE(list->append(QStringLiteral("app::model::") + kind));
        list->at(list->count() - 1)->setProperty("image", image);
        list->at(list->count() - 1)->setProperty("label", label);
    }
};

TEST_F(JobChecks, MarksWithoutImagesAreFine)
{
    addMark("CropMarksParameters", QString(), QStringLiteral("Crop Marks #1"));
    EXPECT_EQ(checked(marks).status(), OK);
    EXPECT_EQ(check(marks).details(), QStringLiteral("Everything is fine"));
}

// Shows three rules at once. Names match without regard to case, so star.PDF finds Star.pdf. The
// kind has to match too, so Logo.pdf, loaded as BullEye, does not serve the custom mark. That mark
// is also reported although it is disabled.
TEST_F(JobChecks, MarksWhoseImageIsNotLoadedAreListed)
{
    Services::fileManager()->addResourceFile(test::writePdf("Star.pdf"), eResourceType::StarTarget);
    Services::fileManager()->addResourceFile(test::writePdf("Logo.pdf"), eResourceType::BullEye);
    addMark("CustomMarkParameters", QStringLiteral("Logo.pdf"), QStringLiteral("Custom Mark #1"));
    addMark("StarTargetParameters", QStringLiteral("star.PDF"), QStringLiteral("Star Target #1"));
    addMark("BullEyeParameters", QStringLiteral("Target.pdf"), QStringLiteral("Bull's Eye #1"));
    model().marksList()->at(0)->setProperty("enabled", false);

    EXPECT_EQ(checked(marks).status(), Error);
    // The Bull's Eye mark was added last but is listed first.
    EXPECT_EQ(check(marks).details(), QStringLiteral("Unable to load images:\n"
                                                     "  - Target.pdf (used in Bull's Eye #1)\n"
                                                     "  - Logo.pdf (used in Custom Mark #1)"));
}

TEST_F(JobChecks, PreprocessorIssuesShowTheWorstStatusAndEveryText)
{
    EXPECT_EQ(checked(preprocessing).status(), OK);
    EXPECT_EQ(check(preprocessing).details(), QStringLiteral("Preprocessing done without issues."));

    // No preprocessor kind warns yet; a stand-in fails each item with the status its label names.
    ServiceHooks::instance().applyPreprocessor = [](std::vector<preprocessor::PageEntry>&,
                                                    const app::model::PreprocessorParametersPtr& item) {
        const bool warning = item->label() == QLatin1String("warning");
        throw preprocessor::preprocessor_exception(warning ? Warning : Error, item->label() + " issue");
    };
    const auto list = model().preprocessorsList();
    for (const char* label : {"warning", "error"}) {
        ASSERT_TRUE(list->append(QStringLiteral("app::model::InformationParameters")));
        list->preprocessors().last()->setLabel(QString::fromLatin1(label));
    }
    openSource(1);
    // Both texts appear, so the first item's exception did not keep the second from being applied;
    // the status is the worse of the two.
    EXPECT_EQ(checked(preprocessing).status(), Error);
    EXPECT_EQ(check(preprocessing).details(), QStringLiteral("warning issue\nerror issue"));

    // Disabling the last item, the one labelled error, leaves the warning alone to set the status.
    list->preprocessors().last()->setEnabled(false);
    EXPECT_EQ(checked(preprocessing).status(), Warning);
    EXPECT_EQ(check(preprocessing).details(), QStringLiteral("warning issue"));
}

} // namespace

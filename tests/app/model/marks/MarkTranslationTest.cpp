/*
 * Installs a translator that marks each looked-up text with its context, then checks that the
 * marks show up in the catalog labels, in the default text of a new item and in numbered labels. A
 * text that bypassed translation, or used the wrong context, appears without the expected tag.
 */
#include "tests/app/model/marks/MarksFixture.h"
#include "tests/support/QStringPrinting.h"

#include "app/model/marks/CustomTextParameters.h"
#include "app/model/marks/MarksList.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using namespace app::model;

// Shows which context and disambiguation each text was looked up with.
class TaggingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int /*n*/) const override
    {
        // With context "Marks Panel" and disambiguation "Marks Menu", the text "Registration"
        // becomes "[Marks Panel/Marks Menu] Registration".
        QString tag = QString::fromLatin1(context);
        if (disambiguation)
            tag += QLatin1Char('/') + QString::fromLatin1(disambiguation);
        return QStringLiteral("[%1] %2").arg(tag, QString::fromUtf8(sourceText));
    }
    // A QTranslator with no loaded file reports itself as empty; this one produces its texts in
    // code and has to say otherwise.
    bool isEmpty() const override { return false; }
};

// The catalog is built once per process, so these run as their own processes
// under ctest, with the translator installed before first use.
class MarkTranslation : public ::testing::Test
{
protected:
    void SetUp() override { QCoreApplication::installTranslator(&translator); }
    // The translator is a member and dies with the test, so it is taken out of the application
    // first.
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    TaggingTranslator translator;
    marks_test::MarksFixture fixture;
};

TEST_F(MarkTranslation, CatalogLabelsUseTheMarksPanelContext)
{
    const QVariantList rows = fixture.make<MarksList>()->supportedTypeNames();
    // Stops here if the size differs, since the fixed indexes below rely on it.
    ASSERT_EQ(rows.size(), 26);
    EXPECT_EQ(rows[0].toMap().value("name"), "[Marks Panel] Crop && Fold");
    EXPECT_EQ(rows[1].toMap().value("name"), "[Marks Panel] Crop Marks");
    // The separator carries no tag, so it did not go through translation.
    EXPECT_EQ(rows[5].toMap().value("name"), "-");
    EXPECT_EQ(rows[15].toMap().value("name"), "[Marks Panel/Marks Menu] Registration");
    EXPECT_EQ(rows[15].toMap().value("id"), "");
}

TEST_F(MarkTranslation, NewTextTakesTheTranslatedDefault)
{
    const auto text = fixture.make<CustomTextParameters>();
    EXPECT_EQ(text->get_text(), "[Marks Panel] File {filename}, imposed on {date} {time}");
}

TEST_F(MarkTranslation, NumberedLabelFollowsTheTranslatedName)
{
    const auto list = fixture.make<MarksList>();
    // The list adds the number after the translated name, giving " #1" for the first mark of its
    // kind.
    list->append(QStringLiteral("app::model::CropMarksParameters"));
    EXPECT_EQ(list->at(0)->property("label"), "[Marks Panel] Crop Marks #1");
}

} // namespace

// Undo steps made from the views, and the layout queries of `app`.
#include "tests/UserInterface/AppFixture.h"

#include "tests/application/Presets/PresetFiles.h"

#include "application/Shell/AppController.h"

#include <QTest>
#include <QUndoStack>

#include <gmock/gmock.h>

namespace {

using app::model::DocumentModel;
using interface_test::AppTest;
using interface_test::openSource;
using presets_test::millimetres;
using ::testing::Contains;

QUndoStack& undoStack()
{
    return *AppController::undoStack();
}

TEST_F(AppTest, ATransactionIsOneUndoStep)
{
    const int columns = model().columns();
    const int rows = model().rows();
    // Two property writes inside one transaction must add a single entry to the undo stack, and
    // one undo has to bring both values back.
    js("app.transaction(function() { app.document.model.columns = 3; app.document.model.rows = 4 })");
    EXPECT_EQ(undoStack().count(), 1);
    undoStack().undo();
    EXPECT_EQ(model().columns(), columns);
    EXPECT_EQ(model().rows(), rows);
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(AppTest, ATransactionWhoseFunctionThrowsIsClosedAndWarned)
{
    const int rows = model().rows();
    // The exception does not reach the expression, or js() would fail the test; it arrives as a
    // warning of the engine. The column count set before the throw stays in force.
    js("app.transaction(function() { app.document.model.columns = 3; throw new Error('no rows today') })");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0].description(), "Error: no rows today");

    model().setRows(5); // a step of its own
    // Were the transaction still open, this change would have joined it and the count would be 1.
    // The undo below therefore takes back the rows only and leaves the 3 columns.
    EXPECT_EQ(undoStack().count(), 2);
    undoStack().undo();
    EXPECT_EQ(model().rows(), rows);
    EXPECT_EQ(model().columns(), 3);
}

TEST_F(AppTest, SwitchingTheSheetOrientationIsOneUndoStep)
{
    model().setSheetWidth(millimetres(210));
    model().setSheetHeight(millimetres(297));
    // Setting up the sheet made undo steps too; without this the count below would include them.
    undoStack().clear();

    js("app.sheetSwitchOrientation(app.document.model)");
    EXPECT_EQ(model().sheetWidth(), millimetres(297));
    EXPECT_EQ(model().sheetHeight(), millimetres(210));
    EXPECT_EQ(undoStack().count(), 1);
    EXPECT_EQ(undoStack().undoText(), "Switch sheet orientation");
    undoStack().undo();
    EXPECT_EQ(model().sheetWidth(), millimetres(210));
    EXPECT_EQ(model().sheetHeight(), millimetres(297));
}

TEST_F(AppTest, PagesPerSignatureAreAskedOnlyOfABooklet)
{
    EXPECT_EQ(js("app.pagesPerBookletSignature()").toInt(), -1); // no source, no layout
    openSource("Brochure.pdf", 6);
    EXPECT_EQ(js("app.pagesPerBookletSignature()").toInt(), -1); // N-Up
    model().setLayoutType(DocumentModel::Booklet_SaddleStitch);
    // The answer is 8 for a source of 6 pages: it counts the places in the signature, and folded
    // sheets supply those in fours.
    EXPECT_EQ(js("app.pagesPerBookletSignature()").toInt(), 8);
    EXPECT_TRUE(events().empty());

    // A stored kind no booklet has: the layout cannot plan (the job reports it too).
    model().set_dataProperty("bookletType", 99);
    // The same -1 as for a missing source or another layout, but those two leave no event behind,
    // while this one must be reported.
    EXPECT_EQ(js("app.pagesPerBookletSignature()").toInt(), -1);
    EXPECT_THAT(events(), Contains("5: QMLController::pagesPerBookletSignature() | Unknown booklet type 99"));
}

TEST_F(AppTest, TheSourceCountsAsScannedOnlyOnceItsScanEnds)
{
    EXPECT_TRUE(js("app.sourceDocumentIsScanned()").toBool()); // no source
    openSource("Brochure.pdf", 2);
    // The wait keeps the event loop running and repeats the expression for up to ten seconds, so
    // the scan may end before or during it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return js("app.sourceDocumentIsScanned()").toBool(); }, 10000));
}

} // namespace

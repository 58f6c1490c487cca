/*
 * Checks the application document and its model root: what it announces, what it puts on the undo
 * stack, how it clones itself and how its marks are grouped. Announcements are counted by a
 * SubjectLog on the marks list subject, so each log has to be created before the action it is
 * meant to see. Types are registered before each test, since roots and marks are made from class
 * names. Plain toolbox documents serve as the counterexample without a DocumentModel root.
 */
#include "tests/app/model/DocumentFixture.h"
#include "tests/support/QStringPrinting.h"

#include "app/model/DocumentModel.h"
#include "app/model/TypeRegistration.h"
#include "app/model/VersionHandler.h"
#include "app/model/marks/BullEyeParameters.h"
#include "app/model/marks/StarTargetParameters.h"
#include "toolbox/qt/model/serializer/Xml.h"

#include <QUndoStack>

#include <gtest/gtest.h>

namespace {

using app::model::DocumentModel;
using app::model::FVDocument;

class FVDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override { app::model::registerMetaTypes(); }
};

TEST_F(FVDocumentTest, ConstructionInstallsADocumentModelAndAnnouncesTheMarksList)
{
    // The log comes first because the announcement is made during construction; a log created
    // after the document would stay empty.
    model_test::SubjectLog log(app::model::MarksList::changedSubject);
    const toolbox::qt::model::UndoStackPtr stack(new QUndoStack);
    FVDocument document(stack);

    ASSERT_EQ(log.senders.size(), 1u);
    EXPECT_EQ(log.senders[0], &document);
    EXPECT_FALSE(log.payloadsValid);
    ASSERT_TRUE(app::model::getDocumentModel(&document));
    EXPECT_EQ(document.root()->document(), &document);
    // A raw pointer to the root leads back to the shared pointer that owns it, not to a second
    // owner.
    EXPECT_EQ(document.smartPtrFor(document.root().get()), document.root());
    // The first root is no change the user could undo.
    EXPECT_EQ(stack->count(), 0);
}

TEST_F(FVDocumentTest, EverySetRootAnnouncesEvenWithoutChange)
{
    FVDocument document;
    model_test::SubjectLog log(app::model::MarksList::changedSubject);

    // Setting the root that is already there still announces, so listeners cannot take an
    // announcement as proof of a new root.
    document.setRoot(document.root());
    EXPECT_EQ(log.senders.size(), 1u);

    // A null root throws before anything is announced, which is why the count stays at 1.
    EXPECT_ANY_THROW(document.setRoot(nullptr));
    EXPECT_EQ(log.senders.size(), 1u);

    document.reset(true);
    EXPECT_EQ(log.senders.size(), 2u);
    EXPECT_TRUE(app::model::getDocumentModel(&document));
}

TEST_F(FVDocumentTest, UndoOfARootChangeAnnouncesAgain)
{
    const toolbox::qt::model::UndoStackPtr stack(new QUndoStack);
    FVDocument document(stack);
    const auto first = document.root();
    document.reset(true);
    // Construction left the stack empty, so this one command is the reset and undo() takes back
    // exactly that.
    ASSERT_EQ(stack->count(), 1);

    // Created after the reset, so the single entry expected below can only come from the undo.
    model_test::SubjectLog log(app::model::MarksList::changedSubject);
    stack->undo();
    EXPECT_EQ(document.root(), first);
    EXPECT_EQ(log.senders.size(), 1u);
}

TEST_F(FVDocumentTest, DocumentModelOnlyFromADocumentModelRoot)
{
    toolbox::qt::model::Document plain(std::make_shared<app::model::VersionHandler>(nullptr), {});
    EXPECT_FALSE(app::model::getDocumentModel(&plain));

    // Having some root is not enough: a DataStore root also gives no document model.
    plain.setRoot(plain.construct(QStringLiteral("toolbox::qt::model::DataStore")));
    EXPECT_FALSE(app::model::getDocumentModel(&plain));
}

TEST_F(FVDocumentTest, CloneIsAnApplicationDocumentWithEqualSettings)
{
    FVDocument document;
    app::model::getDocumentModel(&document)->setLayoutType(DocumentModel::Shuffle);
    app::model::getDocumentModel(&document)->setShuffleRules(QStringLiteral("2 1"));

    // The clone arrives as a raw pointer that the caller owns; the unique_ptr deletes it when the
    // test ends.
    const std::unique_ptr<toolbox::qt::model::Document> clone(document.cloneAsRawPtr({}));
    ASSERT_TRUE(qobject_cast<FVDocument*>(clone.get()));
    const auto copy = app::model::getDocumentModel(clone.get());
    ASSERT_TRUE(copy);
    // The clone has a model object of its own, while the serialized settings below are equal.
    EXPECT_NE(copy, app::model::getDocumentModel(&document));
    EXPECT_EQ(copy->serialize(), document.root()->serialize());
}

TEST_F(FVDocumentTest, MarksByResourceTypeGroupsTheResourceMarksInListOrder)
{
    FVDocument document;
    const auto marks = app::model::getDocumentModel(&document)->marksList();
    for (const char* kind :
         {"StarTargetParameters", "CropMarksParameters", "BullEyeParameters", "StarTargetParameters"})
        ASSERT_TRUE(marks->append(QStringLiteral("app::model::") + kind));
    // Switching a mark off does not take it out of the grouping: this one is still expected under
    // key 1.
    marks->at(2)->setProperty("enabled", false);

    // The list holds star, crop, bull's eye, star at 0 to 3. Key 0 gets items 0 and 3, key 1 gets
    // item 2, and the crop marks at 1 appear under no key.
    const auto grouped = app::model::marksByResourceType(&document);
    EXPECT_EQ(grouped.keys(), (QList<int>{0, 1}));
    ASSERT_EQ(grouped.value(0).size(), 2);
    EXPECT_EQ(grouped.value(0)[0], marks->at(0));
    EXPECT_EQ(grouped.value(0)[1], marks->at(3));
    ASSERT_EQ(grouped.value(1).size(), 1);
    EXPECT_EQ(grouped.value(1)[0], marks->at(2));
}

TEST_F(FVDocumentTest, MarksByResourceTypeOfColourBarsAndCustomMarks)
{
    FVDocument document;
    const auto marks = app::model::getDocumentModel(&document)->marksList();
    for (const char* kind : {"CustomMarkParameters", "ColorBarAutoParameters", "ColorBarParameters"})
        ASSERT_TRUE(marks->append(QStringLiteral("app::model::") + kind));

    const auto grouped = app::model::marksByResourceType(&document);
    // The automatic colour bar is drawn, not taken from a file.
    EXPECT_EQ(grouped.keys(), (QList<int>{2, 3}));
    // The grouping returns the list's own objects, so pointers are compared. Item 2 is the plain
    // colour bar; the automatic one at 1 is left out.
    EXPECT_EQ(grouped.value(2), QList<std::shared_ptr<app::model::MarkParameters>>{
                                    std::dynamic_pointer_cast<app::model::MarkParameters>(marks->at(2))});
    EXPECT_EQ(grouped.value(3).size(), 1);
}

TEST_F(FVDocumentTest, MarksByResourceTypeWithoutADocumentModelIsEmpty)
{
    toolbox::qt::model::Document plain(std::make_shared<app::model::VersionHandler>(nullptr), {});
    EXPECT_TRUE(app::model::marksByResourceType(&plain).isEmpty());
}

} // namespace

/*
 * Checks how changes to stores become commands on the document's undo stack. A recorded change is
 * addressed by the topmost store and a dotted key path, and undo and redo look that path up again
 * before they write a value or swap a child store. Tests start with a fresh document, stack and
 * sheet from the fixture. Silenced changes alter the model without touching the stack, which lets
 * a test change what a path leads to between a push and its undo.
 */
#include "tests/toolbox/qt/model/TestStores.h"

#include "toolbox/error/exception.h"
#include "toolbox/qt/model/CommandChangeAttribute.h"
#include "toolbox/qt/model/CommandChangeModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace teststores;
using toolbox::qt::model::CommandChangeAttribute;
using toolbox::qt::model::CommandChangeModel;
using toolbox::qt::model::DataStore;
using toolbox::qt::model::DataStorePtr;

namespace {

// ModelFixture is a base class, so the document and the registered types are ready before the
// sheet member is built with make<Sheet>().
class UndoCommandsTest : public ::testing::Test, public ModelFixture
{
protected:
    const CommandChangeAttribute* lastAttributeCommand() const
    {
        // Gives null when the stack is empty, as the index is then -1, and also when the last
        // command is of another class, so callers must check the result.
        return dynamic_cast<const CommandChangeAttribute*>(stack->command(stack->count() - 1));
    }

    // Replaces the sheet's child without recording it.
    void replaceChildSilently(const DataStorePtr& child)
    {
        // Recording is off for as long as this guard lives, that is until the function returns.
        // Without it the swap would push a command of its own and upset the counts in the tests.
        const auto quiet = document.silencer();
        sheet->set_dataProperty("child", QVariant::fromValue(child));
    }

    std::shared_ptr<Sheet> sheet = make<Sheet>();
};

} // namespace

TEST_F(UndoCommandsTest, PushWritesNothingUndoAndRedoWriteTheValues)
{
    QSignalSpy changes(sheet.get(), &Sheet::countChanged);
    // QUndoStack::push calls redo() at once, when the setter has already written 7. That first
    // redo must not write again; the single signal shows it does not.
    sheet->set_count(7);
    EXPECT_EQ(changes.count(), 1); // the push's redo writes nothing more
    ASSERT_EQ(stack->count(), 1);
    EXPECT_TRUE(stack->text(0).isEmpty());

    stack->undo();
    EXPECT_EQ(sheet->get_count(), 5);
    stack->redo();
    EXPECT_EQ(sheet->get_count(), 7);
    // One signal each for the setter, the undo and the redo.
    EXPECT_EQ(changes.count(), 3);
    // Undo and redo record nothing further.
    EXPECT_EQ(stack->count(), 1);
    EXPECT_TRUE(document.isUndoEnabled());
}

TEST_F(UndoCommandsTest, CommandAddressesTheTopStoreByKeyPath)
{
    auto grandchild = make<Leaf>();
    // The link comes before the value change, so that the path of the change starts at the sheet.
    // Linking is a change of its own, which is why only the last command is examined below.
    sheet->child()->set_next(grandchild);
    grandchild->set_value(4);

    const auto* command = lastAttributeCommand();
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->store(), sheet.get());
    EXPECT_EQ(command->keyPath(), QStringLiteral("child.next.value"));
}

TEST_F(UndoCommandsTest, MergeBehaviourFoldsARunIntoOneStep)
{
    // The steps 5 to 6, 6 to 7 and 7 to 8 become one command that keeps the first old value and
    // the last new one, so undo goes straight to 5 and redo to 8.
    sheet->setDataPropertyUndoBehaviour("count", DataStore::Merge);
    sheet->set_count(6);
    sheet->set_count(7);
    sheet->set_count(8);
    ASSERT_EQ(stack->count(), 1);
    stack->undo();
    EXPECT_EQ(sheet->get_count(), 5);
    stack->redo();
    EXPECT_EQ(sheet->get_count(), 8);
}

TEST_F(UndoCommandsTest, MergeNeedsBothCommandsAndTheSameKeyPath)
{
    // Separate behaviour: every change is its own step.
    sheet->set_count(6);
    sheet->set_count(7);
    EXPECT_EQ(stack->count(), 2);

    // The earlier command does not allow merging.
    stack->clear();
    // Clearing the stack leaves the values alone: count is still 7 here, and it starts from 9 and
    // then 3 in the next two parts. Each set_count therefore is a real change.
    sheet->set_count(8);
    sheet->setDataPropertyUndoBehaviour("count", DataStore::Merge);
    sheet->set_count(9);
    EXPECT_EQ(stack->count(), 2);

    // The later one does not.
    stack->clear();
    sheet->set_count(2);
    sheet->setDataPropertyUndoBehaviour("count", DataStore::Separate);
    sheet->set_count(3);
    EXPECT_EQ(stack->count(), 2);

    // Two properties, both merging, never merge with each other.
    stack->clear();
    sheet->setDataPropertyUndoBehaviour("count", DataStore::Merge);
    sheet->setDataPropertyUndoBehaviour("ratio", DataStore::Merge);
    sheet->set_count(4);
    sheet->set_dataProperty("ratio", 2.0);
    EXPECT_EQ(stack->count(), 2);

    // A store of another class at the same key path still merges: only paths count.
    stack->clear();
    sheet->child()->setDataPropertyUndoBehaviour("value", DataStore::Merge);
    sheet->child()->set_value(1);
    auto other = make<Twig>();
    // The behaviour is set per store, so the new child needs Merge as well; the setting on the old
    // child does not carry over.
    other->setDataPropertyUndoBehaviour("value", DataStore::Merge);
    replaceChildSilently(other);
    other->set_value(2);
    EXPECT_EQ(stack->count(), 1);
}

TEST_F(UndoCommandsTest, MergeHappensInsideAGroup)
{
    sheet->setDataPropertyUndoBehaviour("count", DataStore::Merge);
    {
        // The guard has to go out of scope before the stack is examined, since the group is closed
        // at that point. The group is the one command on the stack, and the three changes are
        // merged into its single child.
        const auto group = document.guardedUndoGrouping(QStringLiteral("Drag"));
        sheet->set_count(6);
        sheet->set_count(7);
        sheet->set_count(8);
    }
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->command(0)->childCount(), 1);
    EXPECT_EQ(stack->undoText(), QStringLiteral("Drag"));
    stack->undo();
    EXPECT_EQ(sheet->get_count(), 5);
}

TEST_F(UndoCommandsTest, UndoResolvesThePathAgain)
{
    sheet->child()->set_value(7);
    const auto original = sheet->child();
    auto replacement = make<Leaf>();
    replacement->set_value(3);
    replaceChildSilently(replacement);
    // Drops the earlier steps, so that the only one left is the change of "child.value" from 3 to
    // 9 made next.
    stack->clear();
    sheet->child()->set_value(9);

    // The command finds whatever store "child" holds now.
    auto third = make<Leaf>();
    replaceChildSilently(third);
    // Writes the recorded 3 into the third leaf, which is the child now. The replacement keeps its
    // 9 and the original its 7, as neither is reached through the path any more.
    stack->undo();
    EXPECT_EQ(third->get_value(), 3);
    EXPECT_EQ(replacement->get_value(), 9);
    EXPECT_EQ(original->get_value(), 7);
}

TEST_F(UndoCommandsTest, UndoOfAPathThatNoLongerResolvesThrowsAndKeepsUndoOn)
{
    sheet->child()->set_value(7);
    // With no child in place, "child.value" leads nowhere when the undo looks it up.
    replaceChildSilently(DataStorePtr());
    try {
        stack->undo();
        FAIL() << "no exception";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "Given key path does not exists.");
        EXPECT_FALSE(e.isFatal());
    }
    // Recording is held off while a command writes. It has to come back on even when the command
    // throws, or later changes would be lost to undo without notice.
    EXPECT_TRUE(document.isUndoEnabled());
}

TEST_F(UndoCommandsTest, SubmodelChangeUndoesWithItsRootLinks)
{
    const auto original = sheet->child();
    auto replacement = make<Leaf>();
    QSignalSpy childChanged(sheet.get(), &Sheet::childChanged);
    sheet->set_dataProperty("child", QVariant::fromValue(DataStorePtr(replacement)));
    ASSERT_EQ(stack->count(), 1);
    // An id of -1 tells QUndoStack not to try merging the command with its neighbour.
    EXPECT_EQ(stack->command(0)->id(), -1);

    stack->undo();
    EXPECT_EQ(sheet->child(), original);
    EXPECT_EQ(original->root(), sheet.get());
    // Undo moves the root links together with the pointer: the original gets the sheet back as its
    // root and the replacement loses it.
    EXPECT_TRUE(replacement->roots().empty());

    stack->redo();
    EXPECT_EQ(sheet->child(), replacement);
    EXPECT_TRUE(original->roots().empty());
    EXPECT_EQ(childChanged.count(), 3);
    EXPECT_EQ(stack->count(), 1);
}

TEST_F(UndoCommandsTest, SubmodelChangesNeverMerge)
{
    // Asking for Merge has no effect on a child swap, so both swaps stay separate steps.
    sheet->setDataPropertyUndoBehaviour("child", DataStore::Merge);
    sheet->set_dataProperty("child", QVariant::fromValue(DataStorePtr(make<Leaf>())));
    sheet->set_dataProperty("child", QVariant::fromValue(DataStorePtr(make<Leaf>())));
    EXPECT_EQ(stack->count(), 2);
}

TEST_F(UndoCommandsTest, NothingIsRecordedWhileSilencedOrWithoutAStack)
{
    {
        const auto quiet = document.silencer();
        sheet->set_count(7);
    }
    EXPECT_EQ(stack->count(), 0);

    toolbox::qt::model::Document bare(nullptr, {});
    auto loose = std::dynamic_pointer_cast<Sheet>(bare.construct(QStringLiteral("teststores::Sheet")));
    loose->set_count(3);
    EXPECT_EQ(loose->get_count(), 3);
    EXPECT_FALSE(bare.isUndoEnabled());
}

TEST_F(UndoCommandsTest, ChangeOfAStoreItsHolderCannotNameFailsLoudly)
{
    // A plain list property gives its items no key: recording a change of one fails loudly.
    auto item = make<Leaf>();
    sheet->set_dataProperty("items", storeList({item}));
    // The link is made by hand so that the way up from the item reaches the sheet, which is then
    // asked for a key it does not have.
    item->addRoot(sheet.get());
    try {
        item->set_value(3);
        FAIL() << "no exception";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "Submodel is registered, but the master model has no valid key for it.");
    }
}

TEST_F(UndoCommandsTest, ModelSwapRecordedByItsCallerUndoesLikeASubmodelChange)
{
    const DataStorePtr original = sheet->child();
    const DataStorePtr replacement = make<Leaf>();
    replaceChildSilently(replacement);
    // The swap is already done at this point, and the command only gets the old and new store to
    // go between. The stack takes ownership of the command.
    stack->push(new CommandChangeModel(sheet.get(), QStringLiteral("child"), original, replacement));
    EXPECT_EQ(sheet->child(), replacement); // the push applies nothing
    EXPECT_EQ(stack->command(0)->id(), -1);

    stack->undo();
    EXPECT_EQ(sheet->child(), original);
    EXPECT_EQ(original->root(), sheet.get());
    stack->redo();
    EXPECT_EQ(sheet->child(), replacement);
    EXPECT_EQ(stack->count(), 1);

    // A second swap of the same path is a step of its own.
    const DataStorePtr third = make<Leaf>();
    replaceChildSilently(third);
    stack->push(new CommandChangeModel(sheet.get(), QStringLiteral("child"), replacement, third));
    EXPECT_EQ(stack->count(), 2);
}

/*
 * Checks how a Document builds and registers stores, holds its root, records undo steps, resets,
 * validates and clones itself. Most tests use the fixture's document and undo stack and read
 * stack->count() to tell what was recorded, clearing the stack first where setup steps would blur
 * the figure. Tests that need validators, another stack or no stack build a Document of their own.
 * The last test works on the shared detached document instead, which has to be locked through its
 * mutex while in use.
 */
#include "tests/toolbox/qt/model/TestStores.h"

#include "toolbox/error/exception.h"
#include "toolbox/qt/model/Detached.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace teststores;
using toolbox::qt::model::DataStore;
using toolbox::qt::model::DataStorePtr;
using toolbox::qt::model::Document;
using toolbox::qt::model::UndoStackPtr;

namespace {

// GoogleTest builds a new fixture object for each test, so document, stack and the stores made
// through it start fresh and no test depends on another's undo steps.
class DocumentTest : public ::testing::Test, public ModelFixture
{ };

// Runs action and checks the text and the fatal flag of the toolbox exception it throws. An
// exception of another type passes through and GoogleTest reports it as a failure of the calling
// test. FAIL() returns from this helper only, so the caller carries on with its next check.
void expectException(const std::function<void()>& action, const char* message, bool fatal)
{
    try {
        action();
        FAIL() << "no exception";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), message);
        EXPECT_EQ(e.isFatal(), fatal);
    }
}

} // namespace

TEST_F(DocumentTest, ConstructsRegisteredStoresByName)
{
    const DataStorePtr store = document.construct(QStringLiteral("teststores::Leaf"));
    ASSERT_TRUE(store);
    EXPECT_STREQ(store->metaObject()->className(), "teststores::Leaf");
    EXPECT_EQ(store->document(), &document);
    // The raw address leads back to the same owning pointer, which shows that construct() also
    // registered the store with the document.
    EXPECT_EQ(document.smartPtrFor(store.get()), store);
}

TEST_F(DocumentTest, ConstructionFailuresAreFatal)
{
    expectException([&] { document.construct(QStringLiteral("teststores::Missing")); },
                    "teststores::Missing* is unknown to the meta system.", true);
    // Int is a known meta type but has no QMetaObject, so this fails for another reason, and with
    // another message, than the unknown name above.
    expectException([&] { document.construct(QMetaType::Int); }, "Can not retrieve QMetaObject for given type.", true);
    expectException([&] { document.construct(QStringLiteral("teststores::NotAStore")); }, "Object construction failed.",
                    true);
    // The refused object must not leak: no instance may be left alive once the exception has been
    // thrown.
    EXPECT_EQ(NotAStore::alive, 0);
}

TEST_F(DocumentTest, RegistryForgetsDestroyedStores)
{
    auto counted = make<Counted>();
    EXPECT_EQ(counted->registrations, 1);
    // The store was registered when it was made. Registering it again must be a no-op, so the
    // counter stays at 1.
    document.registerStore(counted);
    EXPECT_EQ(counted->registrations, 1);

    // After the reset this pointer dangles. It serves only as a lookup key and must not be
    // dereferenced.
    const DataStore* address = counted.get();
    counted.reset();
    EXPECT_FALSE(document.smartPtrFor(address));

    // A store on the stack has no owning shared pointer, so the lookup gives null although the
    // store was constructed with this document.
    Leaf loose(&document);
    EXPECT_FALSE(document.smartPtrFor(&loose));
}

TEST_F(DocumentTest, FirstRootIsNotRecordedAndTheSameRootChangesNothing)
{
    QSignalSpy objectChanged(&document, &Document::modelObjectChanged);
    QSignalSpy changed(&document, &Document::documentChanged);
    auto root = make<Sheet>();

    document.setRoot(root);
    EXPECT_EQ(document.root(), root);
    EXPECT_EQ(document.modelRaw(), root.get());
    EXPECT_EQ(objectChanged.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    // Installing the first root fires both signals but leaves no undo step, so a user can't undo
    // back to a document without a root.
    EXPECT_EQ(stack->count(), 0);

    // Setting the root it already has must return early: both signal counts stay at 1.
    document.setRoot(root);
    EXPECT_EQ(objectChanged.count(), 1);
    EXPECT_EQ(changed.count(), 1);

    // Null is refused with a non-fatal exception, unlike the construction failures, which are
    // fatal.
    expectException([&] { document.setRoot(nullptr); }, "Document root object can not be null.", false);
}

TEST_F(DocumentTest, RootReplacementIsUndoable)
{
    auto first = make<Sheet>();
    auto second = make<Sheet>();
    document.setRoot(first);
    document.setRoot(second);
    // Two setRoot calls give one step, because only the replacement of an existing root is
    // recorded.
    ASSERT_EQ(stack->count(), 1);
    EXPECT_TRUE(stack->text(0).isEmpty());

    QSignalSpy objectChanged(&document, &Document::modelObjectChanged);
    stack->undo();
    EXPECT_EQ(document.root(), first);
    EXPECT_EQ(objectChanged.count(), 1);
    // Undo moves the stack's index and keeps the command, so the count stays 1 while the root goes
    // back to first.
    EXPECT_EQ(stack->count(), 1);
    stack->redo();
    EXPECT_EQ(document.root(), second);
    // Replaying the root change must not push a second command, and recording must be on
    // afterwards, or later edits would go unrecorded.
    EXPECT_EQ(stack->count(), 1);
    EXPECT_TRUE(document.isUndoEnabled());
}

TEST_F(DocumentTest, OnlyTheCurrentRootsChangesAreReemitted)
{
    auto first = make<Sheet>();
    auto second = make<Sheet>();
    document.setRoot(first);
    QSignalSpy changed(&document, &Document::documentChanged);
    // The change happens in the child, one level below the root, and still arrives as a change of
    // the document.
    first->child()->set_value(2);
    EXPECT_EQ(changed.count(), 1);

    document.setRoot(second);
    // Drops the signal of the root replacement itself, so the zero below speaks only for the old
    // root.
    changed.clear();
    first->set_count(3);
    EXPECT_EQ(changed.count(), 0);
    second->set_count(3);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(DocumentTest, NestedSilencersRestoreTheFlag)
{
    {
        const auto outer = document.silencer();
        EXPECT_FALSE(document.isUndoEnabled());
        {
            const auto inner = document.silencer();
            EXPECT_FALSE(document.isUndoEnabled());
        }
        // The inner silencer puts back the state it found, which was off. If it simply switched
        // undo on, the rest of the outer scope would be recorded.
        EXPECT_FALSE(document.isUndoEnabled());
    }
    EXPECT_TRUE(document.isUndoEnabled());

    // Same rule from the other side: with undo already off beforehand, a silencer must leave it
    // off when it ends.
    document.setUndoEnabled(false);
    {
        const auto quiet = document.silencer();
    }
    EXPECT_FALSE(document.isUndoEnabled());
}

TEST_F(DocumentTest, GroupingNeedsUndo)
{
    // The handler for the toolbox exception stands first, so such an exception fails the test even
    // if its type derives from std::runtime_error. Only the standard type with this exact text
    // passes.
    const auto refused = [](Document& doc) {
        try {
            doc.beginUndoGrouping(QStringLiteral("Group"));
            FAIL() << "no exception";
        } catch (const toolbox::error::exception&) {
            FAIL() << "a standard runtime error was expected";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Can not group undo stack while undo stacking is disabled.");
        }
    };
    // A document without a stack and one whose undo is switched off refuse grouping with the same
    // message. The scoped variant throws when it is called, before a group object exists.
    Document withoutStack(nullptr, {});
    refused(withoutStack);
    EXPECT_THROW(withoutStack.guardedUndoGrouping(QStringLiteral("Group")), std::runtime_error);

    document.setUndoEnabled(false);
    refused(document);
}

TEST_F(DocumentTest, GroupsCollectChangesUnderTheirText)
{
    auto root = make<Sheet>();
    // The sheet is not installed as root: changes of a store are recorded as soon as it belongs to
    // the document. Both set_count calls end up inside the one command that carries the group's
    // text.
    document.beginUndoGrouping(QStringLiteral("Both"));
    root->set_count(2);
    root->set_count(3);
    document.endUndoGrouping();
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->text(0), QStringLiteral("Both"));
}

TEST_F(DocumentTest, GrouperOutlivingItsStackDoesNothing)
{
    auto own = std::make_unique<Document>(nullptr, Document::validators_list_t(), UndoStackPtr(new QUndoStack));
    auto group = own->guardedUndoGrouping(QStringLiteral("Group"));
    // Destroying the document before the group is the order under test. Ending the group then
    // finds no stack to close it on and must quietly do nothing.
    own.reset();
    EXPECT_NO_THROW(group.reset());
}

namespace {

// Records which store each validator saw, in order.
struct RecordingValidator : toolbox::qt::model::IDataStoreSupervisor
{
    RecordingValidator(int id, std::vector<std::pair<int, DataStore*>>& seen)
        : id(id)
        , seen(seen)
    {
    }
    void validateStore(const DataStorePtr& store) override { seen.emplace_back(id, store.get()); }

    int id;
    // Held by reference and shared by several validators, so their entries interleave in call
    // order. The vector must outlive the validators.
    std::vector<std::pair<int, DataStore*>>& seen;
};

} // namespace

TEST_F(DocumentTest, FreshResetIsAnUndoableRootChange)
{
    auto root = make<Sheet>();
    document.setRoot(root);
    // 9 differs from the default of 5, so the checks below can tell a fresh sheet from the old
    // one. Clearing the stack next leaves the reset's own step as the only one counted.
    root->set_count(9);
    stack->clear();

    document.reset(true);
    // A fresh reset installs a new object of the same class with default values. The old root
    // survives, and undo brings back that very object.
    EXPECT_NE(document.root(), root);
    EXPECT_STREQ(document.root()->metaObject()->className(), "teststores::Sheet");
    EXPECT_EQ(document.root()->get_dataProperty("count"), 5);
    ASSERT_EQ(stack->count(), 1);
    stack->undo();
    EXPECT_EQ(document.root(), root);
}

TEST_F(DocumentTest, InPlaceResetIsOneReset)
{
    auto root = make<Sheet>();
    document.setRoot(root);
    root->set_count(9);
    root->child()->set_value(4);
    stack->clear();

    // Without a fresh root the same objects stay and their properties go back to defaults, nested
    // stores included: count 9 becomes 5 and the child's value 4 becomes 0. All of it forms one
    // "Reset" step, so a single undo restores both.
    document.reset(false);
    EXPECT_EQ(document.root(), root);
    EXPECT_EQ(root->get_count(), 5);
    EXPECT_EQ(root->child()->get_value(), 0);
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->text(0), QStringLiteral("Reset"));
    stack->undo();
    EXPECT_EQ(root->get_count(), 9);
    EXPECT_EQ(root->child()->get_value(), 4);
}

TEST_F(DocumentTest, InPlaceResetOpensItsGroupEvenWithUndoOff)
{
    auto root = make<Sheet>();
    document.setRoot(root);
    root->set_count(9);
    stack->clear();
    document.setUndoEnabled(false);

    // Where beginUndoGrouping refuses to work with undo off, an in-place reset still puts its
    // group on the stack. The property changes themselves are not recorded, so the step has no
    // children and undoing it changes nothing.
    document.reset(false);
    EXPECT_EQ(root->get_count(), 5);
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->text(0), QStringLiteral("Reset"));
    EXPECT_EQ(stack->command(0)->childCount(), 0);
}

TEST_F(DocumentTest, ValidatorsSeeEveryStoreBelowTheRoot)
{
    // Declared before the document, so it is still there as long as the validators that write into
    // it.
    std::vector<std::pair<int, DataStore*>> seen;
    Document checked(
        nullptr, {std::make_shared<RecordingValidator>(1, seen), std::make_shared<RecordingValidator>(2, seen)}, stack);
    auto root = std::dynamic_pointer_cast<Board>(checked.construct(QStringLiteral("teststores::Board")));
    root->marks()->append(QStringLiteral("teststores::Leaf"));
    checked.setRoot(root);

    checked.validate();

    DataStore::submodels_t below;
    root->enumerateSubmodels(below, true);
    std::vector<std::pair<int, DataStore*>> expected;
    // Expected order: for each store in enumeration order, first validator 1, then validator 2.
    for (const DataStorePtr& store : below) {
        expected.emplace_back(1, store.get());
        expected.emplace_back(2, store.get());
    }
    // The two stores are the marks list and the leaf in it. The root itself is not among them, so
    // two validators leave four entries.
    EXPECT_EQ(below.size(), 2u);
    EXPECT_EQ(seen, expected);
}

TEST_F(DocumentTest, WithoutValidatorsTheTreeIsNotWalked)
{
    auto root = make<Board>();
    document.setRoot(root);
    document.validate();
    // With an empty validator list, validate() has to return before it enumerates the tree, which
    // spares large models a pointless walk.
    EXPECT_EQ(root->enumerations, 0);
}

TEST_F(DocumentTest, CloneThroughTheThreeArgumentConstructor)
{
    std::vector<std::pair<int, DataStore*>> seen;
    const Document::validators_list_t validators{std::make_shared<RecordingValidator>(1, seen)};
    const auto handler = std::shared_ptr<toolbox::qt::model::VersionHandler>();
    Document original(handler, validators, stack);
    auto root = std::dynamic_pointer_cast<Board>(original.construct(QStringLiteral("teststores::Board")));
    root->marks()->append(QStringLiteral("teststores::Twig"));
    original.setRoot(root);
    // Building the original has already left steps on its stack. The clone must add none, so the
    // count is compared with this value and not with zero.
    const int steps = stack->count();

    const UndoStackPtr otherStack(new QUndoStack);
    // The raw pointer belongs to the caller, so it goes straight into a unique_ptr.
    std::unique_ptr<Document> clone(original.cloneAsRawPtr(otherStack));

    EXPECT_STREQ(clone->metaObject()->className(), "toolbox::qt::model::Document");
    // Equal content in different objects: the clone's stores belong to the clone, so editing one
    // document leaves the other alone. The validators, by contrast, are the same shared objects.
    EXPECT_EQ(clone->root()->serialize(), root->serialize());
    EXPECT_NE(clone->root(), root);
    EXPECT_EQ(clone->root()->document(), clone.get());
    EXPECT_EQ(clone->validators(), validators);
    EXPECT_EQ(clone->undoStack(), otherStack.data());
    EXPECT_TRUE(clone->isUndoEnabled());
    EXPECT_EQ(stack->count(), steps);
    EXPECT_EQ(otherStack->count(), 0);

    // The clone's root is installed without its change signal.
    QSignalSpy changed(clone.get(), &Document::documentChanged);
    clone->root()->set_dataProperty("marks", QVariant::fromValue(DataStorePtr()));
    EXPECT_EQ(changed.count(), 0);
    // The edit is recorded on the clone's own stack even though documentChanged stays silent.
    EXPECT_EQ(otherStack->count(), 1);
}

TEST_F(DocumentTest, ClonePrefersTheUndoStackConstructor)
{
    // Makes the pointer type known to Qt's meta type system before cloning. The class name below
    // shows that the clone has the original's class and is not a plain Document.
    qRegisterMetaType<StackDocument*>();
    StackDocument original(stack);
    auto root = std::dynamic_pointer_cast<Sheet>(original.construct(QStringLiteral("teststores::Sheet")));
    // 8 is not the default of 5, so the clone can only show it if the values were carried over.
    root->set_count(8);
    original.setRoot(root);

    std::unique_ptr<Document> clone(original.cloneAsRawPtr(nullptr));
    EXPECT_STREQ(clone->metaObject()->className(), "teststores::StackDocument");
    EXPECT_EQ(clone->root()->get_dataProperty("count"), 8);
    EXPECT_EQ(clone->undoStack(), nullptr);
}

TEST(DetachedDocument, OneSharedDocumentOutsideEveryFormatAndWithoutUndo)
{
    // There is no fixture here, so the store classes must be registered by hand before construct()
    // can find them by name.
    registerTestStores();
    toolbox::qt::model::detached::record& shared = toolbox::qt::model::detached::instance();
    EXPECT_EQ(&shared, &toolbox::qt::model::detached::instance());

    // The document is shared by the whole process, so the lock is held until the end of the test.
    const std::lock_guard<std::mutex> lock(shared.mutex);
    Document& detached = shared.document;
    EXPECT_EQ(detached.undoStack(), nullptr);
    EXPECT_FALSE(detached.isUndoEnabled());
    EXPECT_TRUE(detached.validators().isEmpty());
    // Any stored map is current: loading never upgrades it.
    const auto& format = *detached.versionHandler();
    EXPECT_EQ(format.currentVersion(), 1);
    // A map that claims version 270 is still reported as 1, the current version, so no upgrade
    // falls due.
    EXPECT_EQ(format.storedVersion({{QStringLiteral("version"), 270}}), 1);
    const QVariantMap stored{{QStringLiteral("count"), 7}};
    QVariantMap upgraded = stored;
    format.upgradeMap(upgraded);
    EXPECT_EQ(upgraded, stored);

    // Declared after the lock and therefore destroyed before it is released, so the store leaves
    // the shared registry while the mutex is still held.
    auto sheet = std::dynamic_pointer_cast<Sheet>(detached.construct(QStringLiteral("teststores::Sheet")));
    ASSERT_TRUE(sheet);
    sheet->deserialize(stored, false);
    EXPECT_EQ(sheet->get_count(), 7);
    EXPECT_EQ(detached.smartPtrFor(sheet.get()), sheet);
}

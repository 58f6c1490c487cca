/*
 * Checks the preprocessor list of a document: which kinds it offers, how added items are labelled,
 * how edits land on the undo stack and which items it refuses. The tests work on one list that is
 * the root of the fixture's document. Many of them compare the labels in list order, because a
 * numbered label shows both where an item stands and how it was numbered. Refusals arrive as
 * exceptions, and the list must then read as it did before.
 */
#include "tests/app/model/preprocessors/PreprocessorFixture.h"

#include "toolbox/error/exception.h"

#include <QVariantMap>

#include <functional>

namespace {

using namespace app::model;
using preprocessortests::PreprocessorFixture;
using toolbox::qt::model::DataStorePtr;

class PreprocessorsListTest : public PreprocessorFixture
{
protected:
    PreprocessorsListTest() { document.setRoot(list); }

    QStringList labels() const
    {
        QStringList result;
        for (const PreprocessorParametersPtr& item : list->preprocessors())
            result.append(item->label());
        return result;
    }

    // Returns void because ASSERT_TRUE needs it. A failed append ends only this helper, and the
    // calling test goes on with fewer items.
    void appendAll(std::initializer_list<const char*> classNames)
    {
        for (const char* className : classNames)
            ASSERT_TRUE(list->append(QString::fromLatin1(className))) << className;
    }

    std::shared_ptr<PreprocessorsList> list = make<PreprocessorsList>();
};

// Demands a non-fatal toolbox exception with exactly this message. Another exception type is not
// caught here and fails the test through GoogleTest. FAIL returns from this function, so the catch
// block deals only with what action throws.
void expectRefusal(const std::function<void()>& action, const char* message)
{
    try {
        action();
        FAIL() << "no exception";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), message);
        EXPECT_FALSE(e.isFatal());
    }
}

TEST_F(PreprocessorsListTest, CatalogListsTheKindsInMenuOrder)
{
    const std::vector<std::pair<QString, QString>> expected = {
        {"app::model::InformationParameters", "Information"},
        {"", "-"},
        {"", "Reorder Pages"},
        {"app::model::DuplicatorParameters", "Clone Pages"},
        {"app::model::Nplus1Parameters", "N + 1 Pages"},
        {"app::model::SplitterParameters", "Split Pages"},
        {"app::model::ShuffleParameters", "Shuffle Pages"},
        {"", "-"},
        {"", "Resize Pages"},
        {"app::model::OverrideBoxParameters", "Override Box"},
        {"app::model::SetupBleedsParameters", "Setup Bleeds"},
        {"app::model::PageScaleParameters", "Scale Pages"},
        {"app::model::CenterAndCropParameters", "Center and Crop"},
        {"", "-"},
        {"", "Rotation"},
        {"app::model::RotatorParameters", "Rotate Pages"},
        {"", "-"},
        {"", "Other"},
        {"app::model::SlicingParameters", "Slice Pages"},
        {"app::model::ScriptParameters", "Script"},
    };
    const QVariantList entries = list->supportedTypeNames();
    // The loop indexes expected by the size of entries, so a different size has to end the test
    // here.
    ASSERT_EQ(entries.size(), static_cast<int>(expected.size()));
    for (int i = 0; i < entries.size(); ++i) {
        const QVariantMap entry = entries[i].toMap();
        // QVariantMap sorts its keys, so this order does not depend on how the entry was filled.
        // An extra key fails too.
        EXPECT_EQ(entry.keys(), (QStringList{"id", "name"})) << i;
        EXPECT_EQ(entry.value("id").toString(), expected[i].first) << i;
        EXPECT_EQ(entry.value("name").toString(), expected[i].second) << i;
    }
}

TEST_F(PreprocessorsListTest, EveryCatalogKindIsAddedWithItsNumberedLabel)
{
    for (const QVariant& entry : list->supportedTypeNames()) {
        const QString typeName = entry.toMap().value("id").toString();
        if (typeName.isEmpty())
            continue;
        ASSERT_TRUE(list->append(typeName)) << qPrintable(typeName);
        const PreprocessorParametersPtr added = list->preprocessors().last();
        EXPECT_EQ(added->typeName(), typeName);
        EXPECT_EQ(added->label(), entry.toMap().value("name").toString() + " #1");
    }
    // The catalog has twenty rows, and eight of them have no id to append.
    EXPECT_EQ(list->count(), 12);
}

// Type registration walks the kinds; every kind a user can add must be among them.
TEST_F(PreprocessorsListTest, TheRegisteredKindsAreTheCatalogKinds)
{
    QStringList registered;
    // The generic lambda gets a tag object for each kind. Its nested type names the class, whose
    // meta-object name has the same form as a catalog id.
    forEachPreprocessorKind([&](auto kind) { registered.append(decltype(kind)::type::staticMetaObject.className()); });
    QStringList catalog;
    for (const QVariant& entry : list->supportedTypeNames()) {
        if (!entry.toMap().value("id").toString().isEmpty())
            catalog.append(entry.toMap().value("id").toString());
    }
    // Sorting takes the order out of the comparison but keeps duplicates, so a kind listed twice
    // on one side still fails.
    registered.sort();
    catalog.sort();
    EXPECT_EQ(registered, catalog);
}

TEST_F(PreprocessorsListTest, LabelsTakeTheLowestFreeNumber)
{
    appendAll({"app::model::ScriptParameters", "app::model::ScriptParameters"});
    EXPECT_EQ(labels(), (QStringList{"Script #1", "Script #2"}));

    list->erase(0);
    appendAll({"app::model::ScriptParameters"});
    EXPECT_EQ(labels(), (QStringList{"Script #2", "Script #1"}));

    // After this call the list reads Script #2, Script #1, Script #3, Clone Pages #1. Erasing
    // index 0 frees number 2, and the next script takes it rather than #4.
    appendAll({"app::model::ScriptParameters", "app::model::DuplicatorParameters"});
    list->erase(0);
    appendAll({"app::model::ScriptParameters"});
    EXPECT_EQ(labels(), (QStringList{"Script #1", "Script #3", "Clone Pages #1", "Script #2"}));
}

TEST_F(PreprocessorsListTest, LabelsAreUniqueAcrossKinds)
{
    appendAll({"app::model::ScriptParameters"});
    // A script now holds the label that the first duplicator would get. The search for a free
    // number looks at the labels of other kinds too, so the duplicator becomes #2.
    list->preprocessors().first()->setLabel("Clone Pages #1");
    appendAll({"app::model::DuplicatorParameters"});
    EXPECT_EQ(labels(), (QStringList{"Clone Pages #1", "Clone Pages #2"}));
}

TEST_F(PreprocessorsListTest, InsertedAndReplacingItemsAreNumberedToo)
{
    appendAll({"app::model::RotatorParameters"});
    // Index -1 inserts at the front. The number depends on what is free and not on the position,
    // so #2 stands ahead of #1.
    ASSERT_TRUE(list->insertAfter(-1, make("app::model::RotatorParameters")));
    EXPECT_EQ(labels(), (QStringList{"Rotate Pages #2", "Rotate Pages #1"}));

    // The item being replaced holds #1, and its label counts as free for its successor; otherwise
    // the new item would become #3.
    ASSERT_TRUE(list->replace(1, make("app::model::RotatorParameters")));
    EXPECT_EQ(labels(), (QStringList{"Rotate Pages #2", "Rotate Pages #1"}));
    ASSERT_TRUE(list->replace(0, make("app::model::SlicingParameters")));
    EXPECT_EQ(labels(), (QStringList{"Slice Pages #1", "Rotate Pages #1"}));
}

// If the label were a step of its own, the first undo would take back only the label and leave the
// item in the list.
TEST_F(PreprocessorsListTest, AnInsertionAndItsLabelAreOneUndoStep)
{
    appendAll({"app::model::ShuffleParameters"});
    EXPECT_EQ(stack->count(), 1);
    stack->undo();
    EXPECT_EQ(list->count(), 0);
    stack->redo();
    EXPECT_EQ(labels(), (QStringList{"Shuffle Pages #1"}));

    list->preprocessors().first()->setLabel("Imposition order");
    EXPECT_EQ(stack->count(), 2);
    stack->undo();
    EXPECT_EQ(labels(), (QStringList{"Shuffle Pages #1"}));
}

// Two messages tell the refusals apart: one for an object that is no PreprocessorParameters, a
// null pointer included, and one for an object that is, but whose class is not a catalog kind,
// such as the base class itself.
TEST_F(PreprocessorsListTest, RefusedItemsNeverStayInTheList)
{
    appendAll({"app::model::ScriptParameters"});
    const int steps = stack->count();

    expectRefusal([&] { list->append(QStringLiteral("app::model::PreprocessorParameters")); },
                  "PreprocessorsList got unknown item");
    expectRefusal([&] { list->append(make<PreprocessorsList>()); },
                  "PreprocessorsList got an item that does not inherit PreprocessorParameters");
    expectRefusal([&] { list->append(DataStorePtr()); },
                  "PreprocessorsList got an item that does not inherit PreprocessorParameters");
    expectRefusal([&] { list->replace(0, make<PreprocessorParameters>()); }, "PreprocessorsList got unknown item");

    EXPECT_EQ(labels(), (QStringList{"Script #1"}));
    EXPECT_EQ(list->count(), 1);
    // Whatever the refusals left on the stack, undoing and redoing never brings a refused item back.
    while (stack->canUndo())
        stack->undo();
    EXPECT_EQ(list->count(), 0);
    while (stack->canRedo())
        stack->redo();
    EXPECT_EQ(labels(), (QStringList{"Script #1"}));
    EXPECT_EQ(list->count(), 1);
    // A lower bound is enough here, where the content of the list matters.
    // RefusalLeavesTheUndoHistoryAsItWas checks the exact count for items passed as objects.
    EXPECT_GE(stack->count(), steps);
}

// A refusal must not leave an empty "New element" entry that Undo would offer.
TEST_F(PreprocessorsListTest, RefusalLeavesTheUndoHistoryAsItWas)
{
    appendAll({"app::model::ScriptParameters"});
    const int steps = stack->count();
    const DataStorePtr stranger = make<PreprocessorParameters>();

    EXPECT_THROW(list->append(stranger), toolbox::error::exception);
    EXPECT_THROW(list->insertAfter(-1, make<PreprocessorsList>()), toolbox::error::exception);
    EXPECT_THROW(list->replace(0, stranger), toolbox::error::exception);

    EXPECT_EQ(stack->count(), steps);
    EXPECT_TRUE(stranger->roots().empty());
    EXPECT_EQ(labels(), (QStringList{"Script #1"}));
}

// One move on a list of fresh scripts, labelled Script #1 up to Script #count.
struct sMoveCase
{
    int count;
    int index;
    bool up;
    // Index of the item after the move, or -1 for a refusal.
    int result;
    QStringList order;
};

TEST_F(PreprocessorsListTest, MoveSwapsWithTheNeighbourOrRefuses)
{
    // With three items, moving index 1 down returns 2 and gives #1, #3, #2. Index -1 down and
    // index 3 up would have targets inside the list, 0 and 2, so move has to check the index it is
    // given and not only the target.
    const std::vector<sMoveCase> cases = {
        {0, 0, true, -1, {}},
        {0, 0, false, -1, {}},
        {2, 1, true, 0, {"Script #2", "Script #1"}},
        {2, 0, false, 1, {"Script #2", "Script #1"}},
        {2, 0, true, -1, {"Script #1", "Script #2"}},
        {2, 1, false, -1, {"Script #1", "Script #2"}},
        {3, 1, true, 0, {"Script #2", "Script #1", "Script #3"}},
        {3, 1, false, 2, {"Script #1", "Script #3", "Script #2"}},
        {3, -1, false, -1, {"Script #1", "Script #2", "Script #3"}},
        {3, 3, true, -1, {"Script #1", "Script #2", "Script #3"}},
    };
    for (const sMoveCase& c : cases) {
        // Emptying the list frees its numbers, so each case starts again at Script #1.
        list->erase(0, list->count());
        for (int i = 0; i < c.count; ++i)
            appendAll({"app::model::ScriptParameters"});
        EXPECT_EQ(list->move(c.index, c.up), c.result)
            << c.count << " items, move " << c.index << (c.up ? " up" : " down");
        EXPECT_EQ(labels(), c.order) << c.count << " items, move " << c.index << (c.up ? " up" : " down");
    }
}

TEST_F(PreprocessorsListTest, AMoveIsOneUndoStep)
{
    appendAll({"app::model::ScriptParameters", "app::model::RotatorParameters"});
    const int steps = stack->count();
    EXPECT_EQ(list->move(1, true), 0);
    // A swap recorded as a removal and an insertion would need two undos to restore the order.
    EXPECT_EQ(stack->count(), steps + 1);
    stack->undo();
    EXPECT_EQ(labels(), (QStringList{"Script #1", "Rotate Pages #1"}));
}

TEST_F(PreprocessorsListTest, PreprocessorsSkipsForeignItems)
{
    appendAll({"app::model::ScriptParameters"});
    // set_items takes the raw items and accepts what append refuses. count() covers all of them
    // and preprocessors() only those of the right type, so the two sizes can differ.
    QVariantList items = list->get_items();
    items.append(QVariant::fromValue(DataStorePtr(make<PreprocessorsList>())));
    list->set_items(items);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->preprocessors().size(), 1);
}

TEST_F(PreprocessorsListTest, StoredItemsKeepTheirLabelsAndLoseTheirRunOutcome)
{
    appendAll({"app::model::SlicingParameters", "app::model::ScriptParameters"});
    const auto script = list->preprocessors().last();
    // Labels are made unique when an item is added, not when it is renamed or loaded, so this
    // duplicate has to survive the round trip.
    script->setLabel("Slice Pages #1");
    // Issues belong to a run and not to the settings. If they were stored, a loaded list would
    // show errors of an earlier run.
    script->setIssues({"failed"}, true);
    const QVariantMap stored = list->serialize();

    const auto rebuilt = make<PreprocessorsList>();
    rebuilt->deserialize(stored, true);
    ASSERT_EQ(rebuilt->preprocessors().size(), 2);
    EXPECT_EQ(rebuilt->preprocessors().first()->label(), "Slice Pages #1");
    EXPECT_EQ(rebuilt->preprocessors().last()->label(), "Slice Pages #1");
    EXPECT_TRUE(rebuilt->preprocessors().last()->issues().isEmpty());
    EXPECT_FALSE(rebuilt->preprocessors().last()->hasErrors());
}

} // namespace

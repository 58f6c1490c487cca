/*
 * Checks a list of stores held by a board: inserting, replacing and erasing items, undoing this,
 * addressing items by position, and storing and reading the list. Each test starts with three
 * leaves of values 1, 2 and 3 and an empty undo stack. Many checks compare object identity and
 * roots(), since an item must know the list as its holder exactly while it is in it. Undo of an
 * item's change goes by the path through the board, so the item's position at that moment matters.
 */
#include "tests/toolbox/qt/model/TestStores.h"

#include "toolbox/error/exception.h"
#include "toolbox/qt/model/access_point.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

using namespace teststores;
using toolbox::qt::model::access_point;
using toolbox::qt::model::DataStore;
using toolbox::qt::model::DataStorePtr;
using toolbox::qt::model::storeIn;
using toolbox::qt::model::SubmodelsList;

namespace {

class SubmodelsListTest : public ::testing::Test, public ModelFixture
{
protected:
    // Runs with undo silenced, so the items and their values leave no steps and the tests can
    // count from zero. The values are set after the items are in the list.
    SubmodelsListTest()
    {
        const auto quiet = document.silencer();
        for (const auto& item : {first, second, third})
            list->append(item);
        first->set_value(1);
        second->set_value(2);
        third->set_value(3);
    }

    // Unwraps the variants to shared pointers, so comparing two results compares the objects
    // themselves and not their content.
    std::vector<DataStorePtr> items() const
    {
        std::vector<DataStorePtr> result;
        for (const QVariant& item : list->get_items())
            result.push_back(storeIn(item));
        return result;
    }

    // Declaration order matters: list is taken from board, so board must be initialised first. The
    // make() calls work here because the base class with the document is constructed before the
    // members.
    std::shared_ptr<Board> board = make<Board>();
    std::shared_ptr<PickyList> list = board->marks();
    std::shared_ptr<Leaf> first = make<Leaf>();
    std::shared_ptr<Leaf> second = make<Leaf>();
    std::shared_ptr<Leaf> third = make<Leaf>();
};

using Items = std::vector<DataStorePtr>;

} // namespace

TEST_F(SubmodelsListTest, InsertAfterClampsThePosition)
{
    auto front = make<Leaf>();
    auto back = make<Leaf>();
    auto middle = make<Leaf>();
    // -1 puts the item before the first one, and a position past the end is cut back to the end.
    // The last call goes right after index 0, which is front by then, so middle lands at index 1.
    EXPECT_TRUE(list->insertAfter(-1, front));
    EXPECT_TRUE(list->insertAfter(list->count() + 5, back));
    EXPECT_TRUE(list->insertAfter(0, middle));
    EXPECT_EQ(items(), (Items{front, middle, first, second, third, back}));
    for (const auto& item : {front, back, middle})
        EXPECT_EQ(item->roots(), DataStore::roots_t{list.get()});
}

TEST_F(SubmodelsListTest, InsertionIsOneUndoStepWithItsSetup)
{
    auto added = make<Leaf>();
    QSignalSpy countChanged(list.get(), &SubmodelsList::countChanged);
    QSignalSpy itemsChanged(list.get(), &SubmodelsList::itemsChanged);

    ASSERT_TRUE(list->append(added));
    // The new item is the fourth, hence its label. Since the label is set inside the insertion's
    // group, the undo below clears it along with the item.
    EXPECT_EQ(added->get_label(), QStringLiteral("item 4")); // set up inside the same group
    EXPECT_EQ(countChanged.count(), 1);
    EXPECT_EQ(itemsChanged.count(), 1);
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->text(0), QStringLiteral("New element"));

    stack->undo();
    EXPECT_EQ(items(), (Items{first, second, third}));
    EXPECT_TRUE(added->roots().empty());
    EXPECT_TRUE(added->get_label().isEmpty());

    stack->redo();
    EXPECT_EQ(items(), (Items{first, second, third, added}));
    EXPECT_EQ(added->root(), list.get());
    // Redo replays insertion and label from the one step and must not record the setup a second
    // time.
    EXPECT_EQ(stack->count(), 1);
}

TEST_F(SubmodelsListTest, AppendByClassNameConstructsTheItem)
{
    ASSERT_TRUE(list->append(QStringLiteral("teststores::Twig")));
    EXPECT_STREQ(list->at(3)->metaObject()->className(), "teststores::Twig");
    EXPECT_EQ(list->at(3)->document(), &document);

    try {
        list->append(QStringLiteral("teststores::Nothing"));
        FAIL() << "no exception";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "teststores::Nothing* is unknown to the meta system.");
    }
    // Three items from the fixture and the twig. The failed append added nothing, because the
    // object could not even be constructed.
    EXPECT_EQ(list->count(), 4);
}

TEST_F(SubmodelsListTest, RefusedItemTypesChangeNothing)
{
    // An item of the wrong class is refused by a false return, not by an exception, and leaves
    // neither a change nor an undo step.
    EXPECT_FALSE(list->append(make<Sheet>()));
    EXPECT_FALSE(list->insertAfter(0, make<Sheet>()));
    EXPECT_FALSE(list->replace(0, make<Sheet>()));
    EXPECT_EQ(items(), (Items{first, second, third}));
    EXPECT_EQ(stack->count(), 0);
}

TEST_F(SubmodelsListTest, ItemRefusedBySetupIsTakenOutAndUndoStaysUsable)
{
    auto refused = make<Leaf>();
    // The list's setup throws for a leaf with this value, after the item has already gone in.
    // Clearing the stack removes the step of this assignment.
    refused->set_value(13);
    stack->clear();

    EXPECT_THROW(list->append(refused), std::runtime_error);
    EXPECT_EQ(items(), (Items{first, second, third}));
    EXPECT_TRUE(refused->roots().empty());

    // The group is closed: the next change is a step of its own, and no undo
    // or redo brings the refused item back.
    first->set_value(5);
    const int steps = stack->count();
    // The plain value change has no text. Were the insertion's group still open, the change would
    // vanish into it and not stand as the last step.
    EXPECT_EQ(stack->text(steps - 1), QString());
    while (stack->canUndo()) {
        stack->undo();
        EXPECT_EQ(list->indexOf(refused.get()), -1);
    }
    while (stack->canRedo()) {
        stack->redo();
        EXPECT_EQ(list->indexOf(refused.get()), -1);
    }
    EXPECT_EQ(first->get_value(), 5);
}

TEST_F(SubmodelsListTest, ReplaceSwapsOneItem)
{
    auto replacement = make<Leaf>();
    ASSERT_TRUE(list->replace(1, replacement));
    EXPECT_EQ(items(), (Items{first, replacement, third}));
    // The replaced item loses the list as its holder at once and gets it back with the undo.
    EXPECT_TRUE(second->roots().empty());
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->text(0), QStringLiteral("Replace element"));
    stack->undo();
    EXPECT_EQ(items(), (Items{first, second, third}));
    EXPECT_EQ(second->root(), list.get());
}

TEST_F(SubmodelsListTest, BadIndexesThrowInsteadOfReading)
{
    // Valid indexes are 0 to 2, so 3 is the first one past the end. Unlike insertAfter, at() and
    // replace() do not clamp, and unlike erase() they do not ignore a bad index.
    for (int index : {-1, 3, 100}) {
        EXPECT_THROW(list->at(index), std::runtime_error);
        EXPECT_THROW(list->replace(index, make<Leaf>()), std::runtime_error);
    }
    EXPECT_EQ(list->at(2), third);
}

TEST_F(SubmodelsListTest, EraseRanges)
{
    // A count of zero or a start outside the list erases nothing. A count that reaches past the
    // end is cut to what is there: {1, 10} removes indexes 1 and 2. With the largest int, index +
    // count would overflow, so the end must not be computed by plain addition.
    const struct
    {
        int index;
        int count;
        Items left;
    } cases[] = {
        {1, 0, {first, second, third}},
        {-1, 1, {first, second, third}},
        {3, 1, {first, second, third}},
        {1, 10, {first}},
        {1, std::numeric_limits<int>::max(), {first}}, // as QML may pass it
        {0, 1, {second, third}},
        {1, 1, {first, third}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + ", " + std::to_string(c.count));
        {
            // Restores the three items unrecorded, so each case starts from the same list whatever
            // the previous one erased.
            const auto quiet = document.silencer();
            list->set_items(storeList({first, second, third}).toList());
        }
        stack->clear();
        list->erase(c.index, c.count);
        EXPECT_EQ(items(), c.left);
        // Three items left means that nothing was erased, and then no empty step may appear on the
        // stack.
        EXPECT_EQ(stack->count(), c.left.size() == 3 ? 0 : 1);
    }
    // The last case left first and third. The default count removes a single item, so only third
    // remains.
    list->erase(0);
    EXPECT_EQ(items(), (Items{third}));
    EXPECT_TRUE(first->roots().empty());
}

TEST_F(SubmodelsListTest, SettingAnEqualListChangesNothing)
{
    QSignalSpy itemsChanged(list.get(), &SubmodelsList::itemsChanged);
    // A newly built list with the same stores in the same order counts as equal, so neither signal
    // nor step follows.
    list->set_items(storeList({first, second, third}).toList());
    EXPECT_EQ(itemsChanged.count(), 0);
    EXPECT_EQ(stack->count(), 0);
}

TEST_F(SubmodelsListTest, RawItemsCountAndIndexOf)
{
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->property("count").toInt(), 3);
    // The Qt property hands out plain object pointers, whereas get_items() gives variants that
    // hold stores.
    const QList<QObject*> raw = list->property("items").value<QList<QObject*>>();
    EXPECT_EQ(raw, (QList<QObject*>{first.get(), second.get(), third.get()}));
    EXPECT_EQ(list->indexOf(third.get()), 2);
    EXPECT_EQ(list->indexOf(board.get()), -1);
}

TEST_F(SubmodelsListTest, ItemChangesReachEveryHolder)
{
    std::vector<std::string> order;
    QObject::connect(board.get(), &DataStore::modelChanged, [&] { order.push_back("board"); });
    QObject::connect(list.get(), &DataStore::modelChanged, [&] { order.push_back("list"); });
    QObject::connect(second.get(), &DataStore::modelChanged, [&] { order.push_back("item"); });
    second->set_value(8);
    // Each handler is connected to a different sender, so the order comes from the emission
    // itself: the outermost holder speaks first and the changed item last.
    EXPECT_EQ(order, (std::vector<std::string>{"board", "list", "item"}));
}

TEST_F(SubmodelsListTest, ItemsAreAddressedByPosition)
{
    EXPECT_EQ(list->submodelName(third.get()), QStringLiteral("items[2]"));
    EXPECT_TRUE(list->submodelName(board.get()).isNull());

    const access_point traced = access_point::traceKeyPath(third.get(), QStringLiteral("value"));
    EXPECT_EQ(traced.store(), board.get());
    // Tracing climbs from the item through the list to the board and puts each holder's name in
    // front: value, items[2].value, marks.items[2].value. Following that key down from the board
    // ends at the same item.
    EXPECT_EQ(traced.key(), QStringLiteral("marks.items[2].value"));
    EXPECT_EQ(access_point::keyPathValue(board.get(), traced.key()).store(), third.get());
}

TEST_F(SubmodelsListTest, UndoOfAnItemChangeFindsTheItemAgainAfterRemoval)
{
    third->set_value(30);
    list->erase(2);
    stack->undo(); // the erase: the same object returns
    EXPECT_EQ(list->at(2), third);
    // The recorded path names items[2]. It leads to third again only because the erase was undone
    // first and put the object back there.
    stack->undo();
    EXPECT_EQ(third->get_value(), 3);
    stack->redo();
    stack->redo();
    // The redo order matters in the same way: the value is set while third is still in the list,
    // and the erase then takes it out.
    EXPECT_EQ(third->get_value(), 30);
    EXPECT_EQ(items(), (Items{first, second}));
}

TEST_F(SubmodelsListTest, UndoAddressesWhateverStandsAtThePositionThen)
{
    third->set_value(30);
    auto front = make<Leaf>();
    {
        // Inserting without a step moves the leaves along unnoticed by the stack: second goes to
        // index 2 and third to index 3. The recorded undo of items[2].value therefore writes the
        // old value 3 into second.
        const auto quiet = document.silencer();
        list->insertAfter(-1, front);
    }
    stack->undo();
    EXPECT_EQ(second->get_value(), 3); // second now stands at items[2]
    EXPECT_EQ(third->get_value(), 30);
}

TEST_F(SubmodelsListTest, SerializesAsAListOfItemMaps)
{
    const QVariantMap map = list->serialize();
    EXPECT_EQ(map.value("model_type"), QStringLiteral("teststores::PickyList"));
    const QVariantList stored = map.value("items").toList();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[1].toMap().value("model_type"), QStringLiteral("teststores::Leaf"));
    EXPECT_EQ(stored[1].toMap().value("value"), 2);

    auto copy = make<PickyList>();
    copy->deserialize(map, false);
    // The reading list stands alone, without a board, and yields the same map, model types
    // included. Its items take it as their root.
    EXPECT_EQ(copy->serialize(), map);
    EXPECT_EQ(copy->at(0)->root(), copy.get());
}

TEST_F(SubmodelsListTest, ReadingTheSameShapeKeepsTheObjects)
{
    QVariantMap map = list->serialize();
    QVariantList stored = map.value("items").toList();
    QVariantMap changed = stored[0].toMap();
    changed["value"] = 10;
    stored[0] = changed;
    map["items"] = stored;

    // Same number of items and same classes, so the existing objects are kept and read in place.
    // Pointers held elsewhere stay valid; only first's value goes from 1 to 10.
    list->deserialize(map, false);
    EXPECT_EQ(items(), (Items{first, second, third}));
    EXPECT_EQ(first->get_value(), 10);
    EXPECT_EQ(stack->count(), 0);
}

TEST_F(SubmodelsListTest, ReadingAnotherShapeReplacesEveryObject)
{
    const QVariantMap map = list->serialize();
    QVariantList stored = map.value("items").toList();

    QVariantMap shorter = map;
    shorter["items"] = QVariantList{stored[0], stored[1]};
    list->deserialize(shorter, false);
    ASSERT_EQ(list->count(), 2);
    // Two stored items against three present is another shape, so even the items whose maps match
    // are built anew.
    EXPECT_NE(list->at(0), first);
    EXPECT_EQ(list->at(1)->get_dataProperty("value"), 2);
    EXPECT_TRUE(first->roots().empty());

    QVariantMap twig = stored[1].toMap();
    twig["model_type"] = QStringLiteral("teststores::Twig");
    QVariantMap otherClass = map;
    otherClass["items"] = QVariantList{stored[0], twig};
    // Holding the old item keeps its address from being reused, so the comparison below can't
    // match a new object by chance.
    const DataStorePtr before = list->at(0);
    list->deserialize(otherClass, false);
    // Only the second item's class differs, yet the first one is replaced as well: the list is
    // either kept whole or rebuilt whole.
    EXPECT_NE(list->at(0), before);
    EXPECT_STREQ(list->at(1)->metaObject()->className(), "teststores::Twig");
    EXPECT_EQ(stack->count(), 0);

    // An empty list as the XML reader gives it back: an empty text.
    list->deserialize({{"items", QString()}}, false);
    EXPECT_EQ(list->count(), 0);
}

TEST_F(SubmodelsListTest, BadStoredItemsLeaveTheListUnchanged)
{
    const struct
    {
        QVariantMap item;
        const char* message;
        bool fatal;
    } cases[] = {
        {{{"value", 1}}, "Every item of sub-models list must have proper model type entry.", true},
        {{{"model_type", "teststores::Gone"}}, "teststores::Gone* is unknown to the meta system.", true},
        {{{"model_type", "teststores::Sheet"}},
         "Items of class 'teststores::Sheet' do not belong in a list of class 'teststores::PickyList'.",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const QVariantMap good = first->serialize();
        try {
            // The good item comes first, so the failure strikes after one item could be read. The
            // list must stay as it is until all items are accepted, or the check below would find
            // it half replaced.
            list->deserialize({{"items", QVariantList{good, c.item}}}, false);
            FAIL() << "no exception";
        } catch (const toolbox::error::exception& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_EQ(e.isFatal(), c.fatal);
        }
        EXPECT_EQ(items(), (Items{first, second, third}));
    }
}

TEST_F(SubmodelsListTest, ResetEmptiesTheList)
{
    list->resetToDefault();
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(first->roots().empty());
    // The reset empties the list in one step, so a single undo brings back the same three objects.
    stack->undo();
    EXPECT_EQ(items(), (Items{first, second, third}));
}

TEST_F(SubmodelsListTest, EnumeratesItemsAfterSubmodels)
{
    auto nested = make<Leaf>();
    first->set_next(nested);
    DataStore::submodels_t all;
    board->enumerateSubmodels(all, true);
    // The items come right after the list that holds them, and the leaf nested in first comes only
    // after third, so the walk does not descend into an item before its siblings are listed.
    EXPECT_EQ(all, (DataStore::submodels_t{list, first, second, third, nested}));
}

/*
 * Checks listeners that follow a property path through a tree of stores and announce changes along
 * it. When a link on the path is replaced, the listener has to trace the path again, follow the
 * new store and let go of the old one. A MultiListener does this for several paths and can hold
 * its signal back until the event loop runs, which is why those tests call processEvents().
 */
#include "toolbox/qt/model/PathListener.h"
#include "toolbox/qt/model/MultiListener.h"

#include "tests/support/QStringPrinting.h"
#include "tests/toolbox/qt/model/TestStores.h"
#include "toolbox/error/exception.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using toolbox::qt::model::MultiListener;
using toolbox::qt::model::PathListener;
using namespace teststores;

namespace {

struct StoreListeners : testing::Test, ModelFixture
{
    std::shared_ptr<Sheet> sheet = make<Sheet>();

    // The value is set with undo on, so it adds a step of its own to the stack. Tests that count
    // undos must allow for it.
    std::shared_ptr<Leaf> newLeaf(int value)
    {
        auto leaf = make<Leaf>();
        leaf->set_value(value);
        return leaf;
    }
};

} // namespace

TEST_F(StoreListeners, AMisspeltNameIsRefusedAtConstruction)
{
    try {
        // Only the last part is wrong, and the message names just that part. The refusal is not
        // fatal, so a caller can go on.
        PathListener listener(sheet, "child.vlaue");
        FAIL() << "the path was accepted";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "Wrong property name: vlaue");
        EXPECT_FALSE(e.isFatal());
    }
}

TEST_F(StoreListeners, AReplacedLinkIsTracedAgainAndTheOldOneIgnored)
{
    PathListener listener(sheet, "child.value");
    QSignalSpy changed(&listener, &PathListener::changed);
    int callbacks = 0;
    listener.onChanged = [&callbacks] { ++callbacks; };
    // 0 means that the path resolves down to its last part. The tests below see 1 while a link is
    // null or a list is empty.
    EXPECT_EQ(listener.status(), 0);

    const auto oldChild = sheet->child();
    oldChild->set_value(3);
    // The label belongs to the followed store but is not on the path, so only the value change
    // counts.
    oldChild->set_label("ignored");
    EXPECT_EQ(changed.count(), 1);

    sheet->set_dataProperty("child", QVariant::fromValue(DataStorePtr(newLeaf(4))));
    EXPECT_EQ(changed.count(), 2);

    oldChild->set_value(8);
    EXPECT_EQ(changed.count(), 2);
    sheet->child()->set_value(9);
    EXPECT_EQ(changed.count(), 3);

    // Undo brings the old link back: 9 is taken back, then the old child's 8, then the link.
    stack->undo();
    stack->undo();
    stack->undo();
    EXPECT_EQ(sheet->child(), oldChild);
    // Three undos bring two signals, 3 + 2 = 5. Taking back the old child's 8 is silent, because
    // at that moment the listener still follows the new child.
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(callbacks, changed.count());
}

TEST_F(StoreListeners, AnUnresolvedPathSpeaksOnceItResolves)
{
    PathListener listener(sheet, "child.next.value");
    QSignalSpy changed(&listener, &PathListener::changed);
    // next is still null, so there is no store that could hold the value. The listener is accepted
    // all the same and waits.
    EXPECT_EQ(listener.status(), 1);

    sheet->child()->set_label("x");
    EXPECT_EQ(changed.count(), 0);

    sheet->child()->set_next(std::dynamic_pointer_cast<Leaf>(newLeaf(1)));
    // Setting the link makes the path resolve, and that counts as a change although the leaf's
    // value was set beforehand.
    EXPECT_EQ(listener.status(), 0);
    EXPECT_EQ(changed.count(), 1);

    sheet->child()->set_next(nullptr);
    EXPECT_EQ(listener.status(), 1);
    EXPECT_EQ(changed.count(), 2) << "the link's own change is announced, then silence";
}

TEST_F(StoreListeners, AStarFollowsEveryChangeOfThatStoreAndBelow)
{
    sheet->child()->set_next(newLeaf(1));
    PathListener listener(sheet, "child.*");
    QSignalSpy changed(&listener, &PathListener::changed);

    sheet->child()->set_label("a");
    sheet->child()->get_next()->set_value(2);
    // The count sits above the starred store, so it adds nothing to the two changes made in and
    // below the child.
    sheet->set_count(7);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(StoreListeners, EveryItemOfAListIsFollowed)
{
    auto board = make<Board>();
    PathListener listener(board, "marks.items[*].value");
    QSignalSpy changed(&listener, &PathListener::changed);
    EXPECT_EQ(listener.status(), 1) << "an empty list holds no value";

    board->marks()->append("teststores::Leaf");
    EXPECT_EQ(changed.count(), 1);
    board->marks()->append("teststores::Leaf");
    EXPECT_EQ(changed.count(), 2);

    std::dynamic_pointer_cast<Leaf>(board->marks()->at(0))->set_value(5);
    std::dynamic_pointer_cast<Leaf>(board->marks()->at(1))->set_value(6);
    // Two signals from the appends and one from each item's value, so items added after the
    // listener was built are followed too.
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(StoreListeners, ADeferredMultiListenerSpeaksOncePerLoopTurn)
{
    // The last argument decides the timing: true gathers changes until the event loop runs, false
    // announces each at once.
    MultiListener deferred(sheet, {"count", "child.value"}, true);
    MultiListener immediate(sheet, {"count", "child.value"}, false);
    QSignalSpy coalesced(&deferred, &MultiListener::changed);
    QSignalSpy direct(&immediate, &MultiListener::changed);

    sheet->set_count(2);
    sheet->child()->set_value(3);
    EXPECT_EQ(direct.count(), 2);
    EXPECT_EQ(coalesced.count(), 0);

    QCoreApplication::processEvents();
    EXPECT_EQ(coalesced.count(), 1);
    // A second turn without new changes must stay silent, so the pending mark has to be cleared
    // once the signal is out. The next change must then set it again.
    QCoreApplication::processEvents();
    EXPECT_EQ(coalesced.count(), 1);

    sheet->set_count(4);
    QCoreApplication::processEvents();
    EXPECT_EQ(coalesced.count(), 2);
}

TEST_F(StoreListeners, ADeferredMultiListenerDestroyedBeforeItsTurnIsNotCalled)
{
    int calls = 0;
    {
        // The inner scope destroys the listener while its announcement is still pending. The later
        // processEvents() must not reach the dead object or its callback, while calls outlives
        // both.
        MultiListener deferred(sheet, {"count"}, true);
        deferred.onChanged = [&calls] { ++calls; };
        sheet->set_count(2);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
}

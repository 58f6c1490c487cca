/*
 * Checks how key paths such as "items[1].value" are resolved from a store down to a property.
 * Tracing a path collects pairs of store and key, one for each point reached, and a wildcard can
 * yield several. An access_point made from such a pair reads and writes the property and reports
 * its bounds and type, while traceKeyPath goes the other way, from a nested store up to the
 * topmost one. The fixture provides a sheet with a default child and a list of three leaves, the
 * second of them a Twig.
 */
#include "tests/toolbox/qt/model/TestStores.h"

#include "toolbox/error/exception.h"
#include "toolbox/qt/model/access_point.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace teststores;
using toolbox::qt::model::access_point;
using toolbox::qt::model::DataStore;
using toolbox::qt::model::DataStorePtr;
using toolbox::qt::model::storeIn;

namespace {

class AccessPointTest : public ::testing::Test, public ModelFixture
{
protected:
    // The stores are built by their member initializers before this body runs. The values 1, 2 and
    // 3 follow the list order, so item 0 is first and item 2 is third.
    AccessPointTest()
    {
        first->set_value(1);
        second->set_value(2);
        third->set_value(3);
        sheet->set_dataProperty("items", storeList({first, second, third}));
    }

    // "Sheet.items" style names of a traced list, for readable expectations.
    std::vector<std::string> names(const access_point::list_t& traced) const
    {
        std::vector<std::string> result;
        for (const auto& [store, key] : traced) {
            const char* owner = store == sheet.get()            ? "sheet"
                                : store == first.get()          ? "first"
                                : store == second.get()         ? "second"
                                : store == third.get()          ? "third"
                                : store == sheet->child().get() ? "child"
                                                                : "other";
            result.push_back(std::string(owner) + "." + key.toStdString());
        }
        return result;
    }

    std::shared_ptr<Sheet> sheet = make<Sheet>();
    std::shared_ptr<Leaf> first = make<Leaf>();
    std::shared_ptr<Twig> second = make<Twig>();
    std::shared_ptr<Leaf> third = make<Leaf>();
};

// The traced names are compared for unresolved paths too, since the points reached before the
// failure stay in the list.
struct PathCase
{
    const char* path;
    bool resolves;
    std::vector<std::string> traced;
};

} // namespace

TEST_F(AccessPointTest, TracesTheGrammar)
{
    using V = std::vector<std::string>;
    // An index is applied only when another segment follows: "items[7]" resolves to the list
    // property, while "items[7].value" fails on three items. An unreadable index such as "x"
    // counts as 0, -1 acts like "*", and lower numbers are refused even at the end of a path. The
    // class filter matters just for wildcards, so "<teststores::Twig>[0]" still gives the first
    // leaf, and a filter that matches nothing leaves the path unresolved. In the last case the
    // first leaf has no "next", so the other two are not tried.
    const std::vector<PathCase> cases = {
        {"", true, V{"sheet."}},
        {"count", true, V{"sheet.count"}},
        {"..count.", true, V{"sheet.count"}}, // empty segments are ignored
        {"child.value", true, V{"sheet.child", "child.value"}},
        {"child.*", true, V{"sheet.child", "child.*"}},
        {"spare.value", false, V{"sheet.spare"}}, // no child
        {"count.value", false, V{"sheet.count"}}, // not a store
        {"items[1].value", true, V{"sheet.items", "second.value"}},
        {"items[1]", true, V{"sheet.items"}},
        {"items[7].value", false, V{"sheet.items"}},
        {"items[7]", true, V{"sheet.items"}},
        {"items[x].value", true, V{"sheet.items", "first.value"}},
        {"items[2]].value", true, V{"sheet.items", "third.value"}},
        {"items[*].value", true, V{"sheet.items", "first.value", "second.value", "third.value"}},
        {"items[-1].value", true, V{"sheet.items", "first.value", "second.value", "third.value"}},
        {"items[-2].value", false, V{"sheet.items"}}, // never indexes the list
        {"items[-2]", false, V{"sheet.items"}},
        {"items<teststores::Twig>[*].value", true, V{"sheet.items", "second.value"}},
        {" items <teststores::Leaf, teststores::Twig>[*].label", true,
         V{"sheet.items", "first.label", "second.label", "third.label"}},
        {"items<teststores::Twig>[0].value", true, V{"sheet.items", "first.value"}}, // filter ignored
        {"items<teststores::Sheet>[*].value", false, V{"sheet.items"}},
        {"items[*].next.value", false, V{"sheet.items", "first.next"}}, // stops at the first failure
    };
    for (const PathCase& c : cases) {
        // Adds the path to each failure message, as all cases share the same checks.
        SCOPED_TRACE(c.path);
        access_point::list_t traced;
        EXPECT_EQ(access_point::traceWholeOrPartialPath(sheet.get(), c.path, traced), c.resolves);
        EXPECT_EQ(names(traced), c.traced);
        EXPECT_EQ(access_point::keyPathIsValid(sheet.get(), c.path), c.resolves);
    }
}

TEST_F(AccessPointTest, WildcardOverAnEmptyListDoesNotResolve)
{
    sheet->set_dataProperty("items", QVariantList());
    // With a segment to follow, the wildcard needs at least one item to go on from. As the last
    // segment, below, it just names the list property, which exists even when empty.
    EXPECT_FALSE(access_point::keyPathIsValid(sheet.get(), "items[*].value"));
    EXPECT_TRUE(access_point::keyPathIsValid(sheet.get(), "items[*]"));
}

TEST_F(AccessPointTest, WrongNamesAndUnresolvedPathsThrow)
{
    // A name the store does not have is an error and throws, even from keyPathIsValid. That
    // function returns false only where the names are right but a child or an item is absent.
    const struct
    {
        const char* path;
        const char* message;
    } cases[] = {
        {"child.valeu", "Wrong property name: valeu"},
        {"*.count", "Wrong property name: *"},
        {"list[0].value", "Wrong property name: list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            access_point::keyPathIsValid(sheet.get(), c.path);
            FAIL() << "no exception";
        } catch (const toolbox::error::exception& e) {
            EXPECT_STREQ(e.what(), c.message);
            EXPECT_FALSE(e.isFatal());
        }
    }
    try {
        // Index 9 is beyond the three items. There is no point to return, so this call throws
        // where keyPathIsValid would return false.
        access_point::keyPathValue(sheet.get(), "items[9].value");
        FAIL() << "no exception";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "Given key path does not exists.");
        EXPECT_FALSE(e.isFatal());
    }
}

TEST_F(AccessPointTest, KeyPathValueReadsAndWritesTheLastPoint)
{
    const access_point point = access_point::keyPathValue(sheet.get(), "child.value");
    EXPECT_EQ(point.store(), sheet->child().get());
    EXPECT_EQ(point.key(), QStringLiteral("value"));
    // The point refers to the store and holds no copy of the value, so the write shows up in the
    // child at once, although the point itself is const.
    point.setValue(12);
    EXPECT_EQ(sheet->child()->get_value(), 12);
    EXPECT_EQ(point.value(), 12);
    EXPECT_EQ(point.metaTypeId(), QMetaType::Int);

    const access_point count = access_point::keyPathValue(sheet.get(), "count");
    // These are the bounds Sheet registers for "count".
    EXPECT_EQ(count.minBound(), 1);
    EXPECT_EQ(count.maxBound(), 10);
}

TEST_F(AccessPointTest, EmptyKeyIsTheStoreItself)
{
    const access_point point = access_point::keyPathValue(sheet.get(), "");
    EXPECT_EQ(point.store(), sheet.get());
    EXPECT_EQ(point.value().value<DataStore*>(), sheet.get());
    EXPECT_FALSE(point.minBound().isValid());
    // The type reported is the shared pointer to the base class, whatever the store's own class
    // is. It is looked up by its full name, which must match the registered one exactly.
    EXPECT_EQ(point.metaTypeId(), QMetaType::type("std::shared_ptr<toolbox::qt::model::DataStore>"));
    try {
        // Without a key there is no property to write to, so a store cannot be replaced through a
        // point that stands for the store itself.
        point.setValue(1);
        FAIL() << "no exception";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "access_point can not set value without key.");
    }
}

TEST_F(AccessPointTest, BracketedKeyReadsOneItem)
{
    // The point is built directly here, without a trace, so the index is resolved when the value
    // is read. An index out of range, a wildcard or a negative index gives an invalid variant and
    // does not throw.
    EXPECT_EQ(storeIn(access_point(sheet.get(), "items[2]").value()), third);
    EXPECT_FALSE(access_point(sheet.get(), "items[5]").value().isValid());
    EXPECT_FALSE(access_point(sheet.get(), "items[*]").value().isValid());
    EXPECT_FALSE(access_point(sheet.get(), "items[-3]").value().isValid());
    // Bounds belong to properties; a single list item has none.
    EXPECT_FALSE(access_point(sheet.get(), "items[0]").maxBound().isValid());
    EXPECT_EQ(access_point(sheet.get(), "items[0]").metaTypeId(), qMetaTypeId<DataStorePtr>());
}

TEST_F(AccessPointTest, TraceKeyPathRebasesOntoTheTopmostStore)
{
    auto grandchild = make<Leaf>();
    // Puts the grandchild two levels below the sheet. The trace goes up from it, gathering "next"
    // from the child and "child" from the sheet, and sets these names in front of the key.
    sheet->child()->set_next(grandchild);

    const access_point deep = access_point::traceKeyPath(grandchild.get(), "value");
    EXPECT_EQ(deep.store(), sheet.get());
    EXPECT_EQ(deep.key(), QStringLiteral("child.next.value"));

    const access_point prefixOnly = access_point::traceKeyPath(grandchild.get(), "");
    // An empty key leaves just the path of the store, with no dot at the end.
    EXPECT_EQ(prefixOnly.key(), QStringLiteral("child.next"));

    // A store without a holder is its own top, so store and key come back unchanged.
    const access_point top = access_point::traceKeyPath(sheet.get(), "count");
    EXPECT_EQ(top.store(), sheet.get());
    EXPECT_EQ(top.key(), QStringLiteral("count"));
}

TEST_F(AccessPointTest, TraceKeyPathNeedsANameFromEveryHolder)
{
    first->addRoot(sheet.get()); // held by a plain list, which names no items
    try {
        // One holder without a name for its item is enough to make the trace throw; no partial
        // path is returned.
        access_point::traceKeyPath(first.get(), "value");
        FAIL() << "no exception";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "Submodel is registered, but the master model has no valid key for it.");
        EXPECT_FALSE(e.isFatal());
    }
}

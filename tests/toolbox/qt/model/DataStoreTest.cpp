/*
 * Checks how a DataStore treats the properties registered on it, through the test stores Sheet and
 * Leaf. A write is converted to the property's type, brought into range, compared with the current
 * value, and only then stored, announced by signals and recorded on the undo stack. The later
 * tests follow the links from child to root stores, the trip through QVariantMap and back, and the
 * grouping of changes into one undo step. Stores come from make and share one document and one
 * stack, so steps left by setup code count unless a test clears them.
 */
#include "tests/toolbox/qt/model/TestStores.h"

#include "toolbox/error/event.h"
#include "toolbox/error/exception.h"
#include "toolbox/units/multi_unit.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace teststores;
using toolbox::qt::model::DataStore;
using toolbox::qt::model::DataStorePtr;
using toolbox::qt::model::storeIn;

namespace {

// Base classes are constructed before members, so the initializer of sheet can already use make.
// GoogleTest builds a new fixture for each test, so no test sees a sheet that another has changed.
class DataStoreTest : public ::testing::Test, public ModelFixture
{
protected:
    std::shared_ptr<Sheet> sheet = make<Sheet>();
};

// One row of the write table. The flag changed stands for both the signal and the undo step, so a
// row cannot expect one without the other.
struct WriteCase
{
    const char* property;
    QVariant start; // written first when valid
    QVariant written;
    QVariant stored;
    bool changed;
    // Independent of changed: writing "10_xx" to margin reports an event, yet leaves the value as
    // it was, because the default it falls back to is already stored.
    bool wrongTypeEvent;
};

} // namespace

TEST_F(DataStoreTest, WritesAreConvertedClampedAndCompared)
{
    // The rows lean on the defaults and bounds that Sheet registers: count is 5 within 1 to 10,
    // scale is 1.0 within 0.001 to 1000, margin is 10_mm and size is 210_mm. Changing one of these
    // there means changing the rows here. An invalid start leaves the default in place as the old
    // value.
    const std::vector<WriteCase> cases = {
        {"count", {}, 20, 10, true, false}, // above the maximum
        {"count", {}, 0, 1, true, false},   // below the minimum
        {"count", {}, 10, 10, true, false},
        {"count", {}, 5, 5, false, false},                  // equal to the current value
        {"count", {}, 7.6, 8, true, false},                 // converted to the registered type
        {"count", {}, QStringLiteral("8"), 8, true, false}, // a text holding a number
        {"count", 7, QStringLiteral("abc"), 5, true, true}, // not a number: the default
        {"count", 7, QVariant(), 5, true, true},            // invalid: the default
        {"ratio", {}, -3.0, -3.0, true, false},             // a single bound clamps nothing
        {"ratio", {}, 1e9, 1e9, true, false},
        {"scale", {}, 1e9, 1000.0, true, false},
        {"scale", 2.0, std::nan(""), 1.0, true, false},          // unordered: the default, not the value
        {"scale", 2.0, QStringLiteral("nan"), 1.0, true, false}, // as a damaged preset spells it
        {"scale", {}, QStringLiteral("-inf"), 0.001, true, false},
        {"code", {}, QStringLiteral("z"), QStringLiteral("z"), true, false},      // strings are never clamped
        {"bytes", QByteArray("x"), QByteArray(), QByteArray("abc"), true, false}, // null of its own type
        {"flag", {}, true, true, true, false},
        {"margin",
         {},
         QStringLiteral("1_in"),
         QVariant::fromValue(toolbox::paper::universal_t::fromString("1_in")),
         true,
         false}, // through the text converter
        {"margin",
         {},
         QStringLiteral("10_xx"),
         QVariant::fromValue(toolbox::paper::universal_t::fromString("10_mm")),
         false,
         true}, // the converter throws: the default
        {"size", QVariant::fromValue(toolbox::paper::multi_t::fromString("300_mm")),
         QVariant::fromValue(toolbox::paper::universal_t::fromString("250_mm")),
         QVariant::fromValue(toolbox::paper::multi_t::fromString("210_mm")), true, true}, // another length type
        {"margin",
         {},
         QVariant::fromValue(toolbox::paper::multi_t::fromString("5_mm")),
         QVariant::fromValue(toolbox::paper::universal_t::fromString("10_mm")),
         false,
         true},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " <- " + c.written.toString().toStdString());
        // A new store for each row keeps the value written by one row from becoming the old value
        // of the next.
        auto store = make<Sheet>();
        if (c.start.isValid())
            store->set_dataProperty(c.property, c.start);
        // Read after the start value went in, since the event message quotes the value that stood
        // just before the tested write.
        const QVariant old = store->get_dataProperty(c.property);
        QSignalSpy changes(store.get(), &DataStore::dataPropertyChanged);
        // The start value may have recorded a step of its own. Clearing here leaves just the steps
        // of the tested write to be counted.
        stack->clear();
        // Opened after the start write, so that only events of the tested write are gathered.
        toolbox::error::event_context events;

        store->set_dataProperty(c.property, c.written);

        EXPECT_EQ(store->get_dataProperty(c.property), c.stored);
        // Equal QVariants need not have equal types, as an int 8 and a double 8.0 compare equal.
        // The type is therefore checked apart from the value.
        EXPECT_EQ(store->get_dataProperty(c.property).userType(), c.stored.userType());
        EXPECT_EQ(changes.count(), c.changed ? 1 : 0);
        EXPECT_EQ(stack->count(), c.changed ? 1 : 0);
        // An assertion rather than an expectation, because front() below must not be called on an
        // empty list.
        ASSERT_EQ(events.events().size(), c.wrongTypeEvent ? 1u : 0u);
        if (c.wrongTypeEvent) {
            const auto& e = events.events().front();
            EXPECT_EQ(e.eventType(), 9);
            EXPECT_NE(e.where().function.find("DataStore::assignProperty("), std::string::npos) << e.where().function;
            EXPECT_EQ(e.message(), e.description());
            // The message quotes the old and the offered value, not the one stored in the end.
            // Writing "abc" over 7 gives "count = 7 -> abc", although the store then holds 5.
            EXPECT_EQ(e.message(), "Provided QVariant is of the wrong type: " + std::string(c.property) + " = " +
                                       old.toString().toStdString() + " -> " + c.written.toString().toStdString());
        }
    }
}

// Bounds and values may be in different units, so they have to be compared as lengths and not as
// figures. 2_in is 144 pt and falls to the maximum of 72_pt, while 10_mm, about 28 pt, rises to
// the minimum of 100_pt despite its unit.
TEST_F(DataStoreTest, LengthsAreClampedInLengthOrder)
{
    using toolbox::paper::multi_t;
    using toolbox::paper::universal_t;
    const struct
    {
        const char* property;
        QString written;
        QString stored;
    } cases[] = {
        {"margin", "2_in", "72_pt"},                                    // above the maximum: the bound itself
        {"margin", "-1_mm", "0_pt"},      {"margin", "20_mm", "20_mm"}, // inside: keeps its unit
        {"margin", "null", "null"},                                     // an empty length is not clamped
        {"margin", "1_in", "1_in"},                                     // 72 pt exactly
        {"size", "10_mm;", "100_pt;"},                                  // below the minimum
        {"size", "5000_mm;", "5000_mm;"},                               // the empty maximum is ignored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " <- " + c.written.toStdString());
        auto store = make<Sheet>();
        // The std::string makes this a comparison of text instead of pointers. The size property
        // needs a multi_t, since a universal_t would count as a wrong type and be replaced by the
        // default before any clamping shows.
        const bool multi = c.property == std::string("size");
        const QVariant written = multi ? QVariant::fromValue(multi_t::fromString(c.written))
                                       : QVariant::fromValue(universal_t::fromString(c.written));
        store->set_dataProperty(c.property, written);
        // Compared as text so that the unit counts too: 1_in and 72_pt are the same length, but
        // only 1_in may come back when 1_in was written.
        EXPECT_EQ(store->get_dataProperty(c.property).toString(), c.stored);
    }
}

// The comparison with the current value uses the clamped result. After 20 has become 10, writing
// 10 is no change and must neither signal nor add a second step.
TEST_F(DataStoreTest, ClampToMaximumThenEqualWriteRecordsNothing)
{
    sheet->set_count(20);
    EXPECT_EQ(sheet->get_count(), 10);
    EXPECT_EQ(stack->count(), 1);

    QSignalSpy changed(sheet.get(), &Sheet::countChanged);
    sheet->set_count(10);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(stack->count(), 1);
}

// A null QString inside a QVariant is still a valid value of the string type, so it is stored as
// it is. An invalid QVariant would bring back the default instead.
TEST_F(DataStoreTest, NullStringIsKeptForStringProperty)
{
    sheet->set_dataProperty("name", QString());
    EXPECT_TRUE(sheet->get_dataProperty("name").toString().isNull());
    EXPECT_EQ(sheet->get_dataProperty("name").userType(), QMetaType::QString);
}

TEST_F(DataStoreTest, GetBoolReadsAnyConvertibleValue)
{
    sheet->set_dataProperty("flag", true);
    EXPECT_TRUE(sheet->getBool("flag"));
    // The default count of 5 is not zero and so reads as true, while the list in items reads as
    // false instead of throwing.
    EXPECT_TRUE(sheet->getBool("count"));
    EXPECT_FALSE(sheet->getBool("items"));
}

// Reading and writing an unknown name fail in different ways: the read throws the toolbox
// exception, marked as not fatal, and the write throws a std::runtime_error. Callers that catch
// one do not thereby handle the other.
TEST_F(DataStoreTest, UnregisteredNamesAreRefused)
{
    try {
        sheet->get_dataProperty("missing");
        FAIL() << "no exception";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "Data property not found: missing");
        EXPECT_FALSE(e.isFatal());
    }
    // Handlers are tried in order, so the one for the toolbox exception stands first. It fails the
    // test even if that type could also be caught as a std::runtime_error.
    try {
        sheet->set_dataProperty("missing", 1);
        FAIL() << "no exception";
    } catch (const toolbox::error::exception&) {
        FAIL() << "a standard runtime error was expected";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Can not assign property missing since it has never been registered.");
    }
    EXPECT_THROW(sheet->setDataPropertyUndoBehaviour("missing", DataStore::Merge), std::runtime_error);
    EXPECT_FALSE(sheet->hasDataProperty("missing"));
    EXPECT_TRUE(sheet->hasDataProperty("count"));
}

// The error leaves construct itself, so no half-registered store is handed out. Unlike the lookup
// of a missing name, it is marked as fatal.
TEST_F(DataStoreTest, PropertyOfUnknownMetaTypeFailsConstruction)
{
    try {
        document.construct(QStringLiteral("teststores::Broken"));
        FAIL() << "no exception";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "Opaque is unknown to the meta system.");
        EXPECT_TRUE(e.isFatal());
    }
}

TEST_F(DataStoreTest, DeclaredTypeComesFromTheQtProperty)
{
    // The child is declared as Leaf* but held as a DataStorePtr. The declared type keeps the exact
    // class, which the stored pointer type alone would lose.
    EXPECT_EQ(sheet->get_dataPropertyInfo("child").declaredType, qMetaTypeId<Leaf*>());
    EXPECT_EQ(sheet->get_dataPropertyInfo("child").valueType, qMetaTypeId<DataStorePtr>());
    EXPECT_EQ(sheet->get_dataPropertyInfo("count").declaredType, QMetaType::Int);
    // No Qt property of that name: the declared type is the default's.
    EXPECT_EQ(sheet->get_dataPropertyInfo("bytes").declaredType, QMetaType::QByteArray);
}

TEST_F(DataStoreTest, ChangeAnnouncementsRunRootFirst)
{
    // The chain sheet, child, grandchild is linked before any slot is connected, so the signals
    // caused by linking do not enter the recorded order.
    auto grandchild = make<Leaf>();
    sheet->child()->set_next(grandchild);

    std::vector<std::string> order;
    QObject::connect(sheet.get(), &DataStore::modelChanged, [&] { order.push_back("sheet modelChanged"); });
    QObject::connect(sheet->child().get(), &DataStore::modelChanged, [&] { order.push_back("child modelChanged"); });
    QObject::connect(grandchild.get(), &DataStore::modelChanged, [&] { order.push_back("grandchild modelChanged"); });
    QObject::connect(grandchild.get(), &DataStore::dataPropertyChanged, [&](DataStore* object, const QString& name) {
        EXPECT_EQ(object, grandchild.get());
        order.push_back("dataPropertyChanged " + name.toStdString());
    });
    QObject::connect(grandchild.get(), &Leaf::valueChanged, [&] { order.push_back("valueChanged"); });

    grandchild->set_value(3);

    // The changed store first announces its property, in general and then by the property's own
    // signal. Only then does modelChanged run from the topmost store down to the changed one.
    // Comparing whole vectors also catches a signal sent twice.
    const std::vector<std::string> expected = {"dataPropertyChanged value", "valueChanged", "sheet modelChanged",
                                               "child modelChanged", "grandchild modelChanged"};
    EXPECT_EQ(order, expected);
}

// Silence belongs to the link from the parent and passes down: below is silent because it hangs
// under quiet. Values and signals work as usual, and just the undo recording is left out.
TEST_F(DataStoreTest, SilentChildrenStoreAndAnnounceButRecordNothing)
{
    EXPECT_FALSE(sheet->isSilent()); // no roots
    EXPECT_FALSE(sheet->child()->isSilent());
    EXPECT_TRUE(sheet->quiet()->isSilent());
    EXPECT_TRUE(sheet->submodelIsSilent(sheet->quiet().get()));

    auto below = make<Leaf>();
    sheet->quiet()->set_next(below);
    EXPECT_TRUE(below->isSilent());

    QSignalSpy sheetChanged(sheet.get(), &DataStore::modelChanged);
    QSignalSpy valueChanged(below.get(), &Leaf::valueChanged);
    below->set_value(4);
    sheet->quiet()->set_value(9);

    EXPECT_EQ(below->get_value(), 4);
    EXPECT_EQ(sheet->quiet()->get_value(), 9);
    EXPECT_EQ(valueChanged.count(), 1);
    // One announcement for the write to below and one for the write to quiet; both reach the
    // sheet.
    EXPECT_EQ(sheetChanged.count(), 2);
    // Covers the linking of below as well as the two value writes, since the stack was not cleared
    // in between.
    EXPECT_EQ(stack->count(), 0);

    // The counterpart: the same kind of write under the child that is not silent does leave a
    // step.
    sheet->child()->set_value(1);
    EXPECT_EQ(stack->count(), 1);
}

// Equal writes are dropped for plain values, but not for stores: putting the same pointer back
// signals and records a step. The root link must come out of this exactly once, neither doubled
// nor lost.
TEST_F(DataStoreTest, AssigningTheSameChildAgainStillCounts)
{
    QSignalSpy childChanged(sheet.get(), &Sheet::childChanged);
    const DataStorePtr child = sheet->child();
    sheet->set_dataProperty("child", QVariant::fromValue(child));
    EXPECT_EQ(childChanged.count(), 1);
    EXPECT_EQ(stack->count(), 1);
    EXPECT_EQ(child->roots(), DataStore::roots_t{sheet.get()});
}

TEST_F(DataStoreTest, ChildAssignmentMovesTheRootLinks)
{
    // Holding the former child here keeps it alive, so that its root links can be examined after
    // the sheet has let go of it.
    const DataStorePtr old = sheet->child();
    auto replacement = make<Leaf>();
    sheet->set_dataProperty("child", QVariant::fromValue(DataStorePtr(replacement)));
    EXPECT_TRUE(old->roots().empty());
    EXPECT_EQ(replacement->root(), sheet.get());
    EXPECT_EQ(sheet->child(), replacement);

    // Anything that is no store clears the child.
    sheet->set_dataProperty("child", 42);
    EXPECT_EQ(sheet->child(), nullptr);
    EXPECT_TRUE(replacement->roots().empty());
}

// A child may outlive its parent when someone else holds it. The parent's end has to remove the
// link, or root() would return a dangling pointer; without roots the child also counts as not
// silent.
TEST_F(DataStoreTest, DestroyedRootIsForgotten)
{
    std::shared_ptr<Leaf> child;
    {
        auto holder = make<Sheet>();
        child = holder->child();
        EXPECT_EQ(child->root(), holder.get());
    }
    EXPECT_EQ(child->root(), nullptr);
    EXPECT_FALSE(child->isSilent());
}

// A reset goes into a child that exists by default and resets its values, 4 back to 0, without
// exchanging the object, so pointers to it stay valid. The spare slot is empty by default and
// loses the store put into it.
TEST_F(DataStoreTest, ResetKeepsChildObjectsAndRestoresDefaults)
{
    const DataStorePtr child = sheet->child();
    sheet->set_count(9);
    sheet->set_dataProperty("name", QStringLiteral("job"));
    sheet->child()->set_value(4);
    sheet->set_dataProperty("spare", QVariant::fromValue(DataStorePtr(make<Leaf>())));

    sheet->resetToDefault();

    EXPECT_EQ(sheet->get_count(), 5);
    EXPECT_EQ(sheet->get_name(), QStringLiteral("untitled"));
    EXPECT_EQ(sheet->child(), child);
    EXPECT_EQ(sheet->child()->get_value(), 0);
    EXPECT_FALSE(storeIn(sheet->get_dataProperty("spare")));
}

TEST_F(DataStoreTest, SerializeWritesParticipatingPropertiesAndClassName)
{
    sheet->child()->set_value(3);
    // With participation in undo alone, flag no longer takes part in serialization, and its key
    // must be missing from the map.
    sheet->setDataPropertyParticipation("flag", DataStore::participatesInUndo);

    const QVariantMap map = sheet->serialize();

    EXPECT_EQ(map.value("model_type"), QStringLiteral("teststores::Sheet"));
    EXPECT_FALSE(map.contains("flag"));
    EXPECT_EQ(map.value("count"), 5);
    EXPECT_FALSE(map.value("spare").isValid());
    // An empty submodel is written as a key with an invalid value. QVariantMap::value returns an
    // invalid value for a missing key too, so the key itself has to be checked.
    ASSERT_TRUE(map.contains("spare"));
    const QVariantMap child = map.value("child").toMap();
    EXPECT_EQ(child.value("model_type"), QStringLiteral("teststores::Leaf"));
    EXPECT_EQ(child.value("value"), 3);
}

// A map written by one sheet is read into another. An existing child is filled in place, an empty
// slot gets a new store, the unknown key is passed over, and the undo stack stays empty
// throughout.
TEST_F(DataStoreTest, DeserializeReadsWithoutRecordingUndo)
{
    auto source = make<Sheet>();
    source->set_count(8);
    source->child()->set_value(6);
    source->set_dataProperty("spare", QVariant::fromValue(DataStorePtr(make<Leaf>())));
    storeIn(source->get_dataProperty("spare"))->set_dataProperty("label", QStringLiteral("made"));
    QVariantMap map = source->serialize();
    map.insert("unknown", 1);
    // Setting up the source recorded steps on the shared stack, which would spoil the count of 0
    // expected after reading.
    stack->clear();

    const auto child = sheet->child();
    QSignalSpy countChanged(sheet.get(), &Sheet::countChanged);
    sheet->deserialize(map, false);

    EXPECT_EQ(sheet->get_count(), 8);
    EXPECT_EQ(countChanged.count(), 1);
    EXPECT_EQ(sheet->child(), child); // read in place
    EXPECT_EQ(child->get_value(), 6);
    // An empty submodel is built from its declared class.
    const DataStorePtr spare = storeIn(sheet->get_dataProperty("spare"));
    ASSERT_TRUE(spare);
    EXPECT_STREQ(spare->metaObject()->className(), "teststores::Leaf");
    EXPECT_EQ(spare->get_dataProperty("label"), QStringLiteral("made"));
    EXPECT_EQ(spare->root(), sheet.get());
    EXPECT_EQ(stack->count(), 0);
    EXPECT_FALSE(sheet->isDeserializing());
}

TEST_F(DataStoreTest, DeserializeHandlesPartialAndInvalidMaps)
{
    // Values other than the defaults, so that a property left alone (9) can be told from one that
    // was reset (5).
    sheet->set_count(9);
    sheet->set_dataProperty("name", QStringLiteral("job"));

    // No class name, one key: the rest stays, or returns to its default with resetFirst.
    sheet->deserialize({{"ratio", 2.0}}, false);
    EXPECT_EQ(sheet->get_count(), 9);
    EXPECT_EQ(sheet->get_ratio(), 2.0);
    sheet->deserialize({{"ratio", 3.0}}, true);
    EXPECT_EQ(sheet->get_count(), 5);
    EXPECT_EQ(sheet->get_name(), QStringLiteral("untitled"));

    // Invalid values: a plain property gets its default, a submodel loses its child.
    sheet->set_count(9);
    sheet->deserialize({{"count", QVariant()}, {"child", QVariant()}}, false);
    EXPECT_EQ(sheet->get_count(), 5);
    // A null submodel in the map empties the slot, whereas resetToDefault keeps the child object.
    EXPECT_EQ(sheet->child(), nullptr);
}

// What a damaged or hostile file holds is brought into range, and said, as a
// value of the wrong type is; the same writes from elsewhere pass quietly. A
// length without a figure is no value the file holds: it takes the default
// without a word.
TEST_F(DataStoreTest, DeserializeReportsEveryFigureBroughtIntoRange)
{
    using toolbox::paper::multi_t;
    using toolbox::paper::universal_t;
    // The event text is the tail of the message: the property, the value read and the value
    // stored. Values appear in the property's own text form, so a size read from "-500_mm" is
    // reported as "-500_mm;".
    const struct
    {
        const char* property;
        QVariant read;
        QString stored;
        const char* event; // "" for none
    } cases[] = {
        {"count", 20, "10", "count = 20 -> 10"},
        {"count", 0, "1", "count = 0 -> 1"},
        {"count", 7, "7", ""},
        {"scale", std::nan(""), "1", "scale = nan -> 1"},
        {"scale", QStringLiteral("-inf"), "0.001", "scale = -inf -> 0.001"},
        {"margin", QVariant::fromValue(universal_t::fromString("2_in")), "72_pt", "margin = 2_in -> 72_pt"},
        {"margin", QVariant::fromValue(universal_t()), "10_mm", ""},
        // A figure that is NaN leaves the length without one.
        {"margin", QVariant::fromValue(universal_t::fromString("nan_mm")), "10_mm", ""},
        {"size", QVariant::fromValue(multi_t::fromString("-500_mm")), "100_pt;", "size = -500_mm; -> 100_pt;"},
        {"size", QVariant::fromValue(multi_t()), "210_mm;", ""},
        {"size", QVariant::fromValue(multi_t::fromString("nan_mm")), "210_mm;", ""},
        {"size", QVariant::fromValue(multi_t::fromString("1e308_mm")), "1e+308_mm;", ""}, // no maximum
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " <- " + c.read.toString().toStdString());
        {
            // This context ends with its block, before the next one is opened, so the plain write
            // and the read from a map are observed separately.
            toolbox::error::event_context events;
            make<Sheet>()->set_dataProperty(c.property, c.read);
            EXPECT_TRUE(events.events().empty());
        }
        auto store = make<Sheet>();
        toolbox::error::event_context events;
        store->deserialize({{c.property, c.read}}, false);
        EXPECT_EQ(store->get_dataProperty(c.property).toString(), c.stored);
        // Looks at the first character, because comparing the pointer with "" would not compare
        // the text. The row ends here, as there is no event for front() to return.
        if (*c.event == '\0') {
            EXPECT_TRUE(events.events().empty());
            continue;
        }
        ASSERT_EQ(events.events().size(), 1u);
        const auto& e = events.events().front();
        EXPECT_EQ(e.eventType(), 9);
        EXPECT_EQ(e.message(), e.description());
        EXPECT_EQ(e.message(), "Provided value is out of range: " + std::string(c.event));
    }
}

TEST_F(DataStoreTest, DeserializeRefusesAnotherClassBeforeReadingAnything)
{
    // Moves count off its default, so that the 5 found afterwards shows the reset took place,
    // while a ratio of 0.5 instead of 2.0 shows the map was not read.
    sheet->set_count(9);
    try {
        sheet->deserialize({{"model_type", QStringLiteral("teststores::Leaf")}, {"ratio", 2.0}}, true);
        FAIL() << "no exception";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "Can not convert models while reading, this should be handled by version upgrader. "
                               "Expected model 'teststores::Sheet', got 'teststores::Leaf'");
        EXPECT_TRUE(e.isFatal());
    }
    EXPECT_EQ(sheet->get_count(), 5); // reset ran first
    EXPECT_EQ(sheet->get_ratio(), 0.5);
    // The reading state has to end when an exception leaves deserialize as well, not just after a
    // successful read.
    EXPECT_FALSE(sheet->isDeserializing());
}

TEST_F(DataStoreTest, RegisteringANameTwiceIsRefused)
{
    struct Twice : DataStore
    {
        using DataStore::DataStore;
        void again() { registerDataProperty("x", 1, boundNone(), boundNone(), Value); }
    } twice(&document);
    // Stands outside the try block, so a failure of the first registration is not mistaken for the
    // expected refusal of the second.
    twice.again();
    try {
        twice.again();
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Data property x is being registered for the second time.");
    }
}

// The plain call stops at the direct submodels and the recursive one adds the grandchild. The
// empty spare slot contributes no null entry in either case.
TEST_F(DataStoreTest, EnumerateAndNameSubmodels)
{
    auto grandchild = make<Leaf>();
    sheet->child()->set_next(grandchild);

    DataStore::submodels_t direct;
    sheet->enumerateSubmodels(direct, false);
    EXPECT_EQ(direct, (DataStore::submodels_t{sheet->child(), sheet->quiet()}));

    DataStore::submodels_t all;
    sheet->enumerateSubmodels(all, true);
    EXPECT_EQ(all, (DataStore::submodels_t{sheet->child(), sheet->quiet(), grandchild}));

    EXPECT_EQ(sheet->submodelName(sheet->child().get()), QStringLiteral("child"));
    EXPECT_EQ(sheet->submodelName(sheet->quiet().get()), QStringLiteral("quiet"));
    // Names are looked up among the store's own slots only, so a store further down yields a null
    // string.
    EXPECT_TRUE(sheet->submodelName(grandchild.get()).isNull());
}

TEST_F(DataStoreTest, AsSmartPtrIsTheRegisteredPointer)
{
    EXPECT_EQ(sheet->asSmartPtr(), sheet);
    EXPECT_EQ(std::as_const(*sheet).asSmartPtr(), sheet);
    // A store built as a local variable is owned by no shared pointer, so asSmartPtr returns an
    // empty one.
    Leaf loose(&document);
    EXPECT_FALSE(loose.asSmartPtr());
}

TEST_F(DataStoreTest, TypedHandleCastsChildStores)
{
    auto twig = make<Twig>();
    sheet->child()->set_next(twig);
    EXPECT_EQ(sheet->child()->get_next(), twig.get());

    // A child of another class than the handle's reads as empty.
    sheet->set_dataProperty("child", QVariant::fromValue(DataStorePtr(make<Sheet>())));
    EXPECT_EQ(sheet->child(), nullptr);
}

TEST_F(DataStoreTest, BlobActionGroupsItsChanges)
{
    sheet->blobAction(QStringLiteral("Edit both"), [&] {
        sheet->set_count(2);
        sheet->child()->set_value(2);
    });
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->text(0), QStringLiteral("Edit both"));
    // Both changes went to different stores, yet a single undo takes them back together.
    stack->undo();
    EXPECT_EQ(sheet->get_count(), 5);
    EXPECT_EQ(sheet->child()->get_value(), 0);
}

// An exception passes through blobAction, but the group is closed on the way and the change made
// before the throw stays, as a step of its own. The following write is thus the second step, and
// undoing it returns count from 3 to 2. In a group left open it would have become part of the
// first step.
TEST_F(DataStoreTest, BlobActionThatThrowsClosesItsGroup)
{
    EXPECT_THROW(sheet->blobAction(QStringLiteral("Fails"),
                                   [&] {
                                       sheet->set_count(2);
                                       throw std::runtime_error("stop");
                                   }),
                 std::runtime_error);
    sheet->set_count(3);
    ASSERT_EQ(stack->count(), 2);
    stack->undo();
    EXPECT_EQ(sheet->get_count(), 2);
}

// With undo switched off the action still runs, and no empty group appears on the stack.
TEST_F(DataStoreTest, BlobActionWithoutUndoJustRuns)
{
    document.setUndoEnabled(false);
    sheet->blobAction(QStringLiteral("Edit"), [&] { sheet->set_count(2); });
    EXPECT_EQ(sheet->get_count(), 2);
    EXPECT_EQ(stack->count(), 0);
}

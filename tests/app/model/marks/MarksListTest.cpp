/*
 * Exercises MarksList from several sides: the catalog of kinds it offers, the numbered labels it
 * gives, undo grouping, refusal of unsuitable items, publications on the message bus, and storing
 * and loading. Tests add marks by class name through add, read the labels back in list order, and
 * compare refusal messages as plain text. Fixture and list are new for each test, while the bus is
 * a process-wide instance, so a PublicationCounter unhooks itself when it goes out of scope. A
 * counter sees just what happens during its lifetime, which is why tests create it after the setup
 * that must not be counted.
 */
#include "tests/app/model/marks/MarksFixture.h"
#include "tests/support/QStringPrinting.h"

#include "app/model/marks/MarkKinds.h"
#include "app/model/marks/MarksList.h"
#include "app/model/marks/marksOfType.h"
#include "basics/MessageDispatcher.h"
#include "toolbox/error/exception.h"
#include "toolbox/units/multi_unit.h"

#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace app::model;
using toolbox::qt::model::DataStorePtr;

class MarksListTest : public ::testing::Test
{
protected:
    // Must stay declared before list, whose initializer builds the list through this fixture.
    marks_test::MarksFixture fixture;
    std::shared_ptr<MarksList> list = fixture.make<MarksList>();

    QStringList labels() const
    {
        QStringList result;
        // Asking for the common base class takes in marks of each kind, so the result has one
        // label per item, in list order.
        for (const auto& mark : marksOfType<MarkParameters>(list.get()))
            result.append(mark->get_label());
        return result;
    }

    template <typename Mark>
    std::shared_ptr<Mark> add()
    {
        // A non-void function cannot use the ASSERT macros, so a failed append is reported here
        // but does not stop the test.
        EXPECT_TRUE(list->append(QString::fromLatin1(Mark::staticMetaObject.className())));
        // Relies on append putting the new item last. The cast gives null if the last item has
        // another class, so callers that dereference the result depend on the append having
        // worked.
        return std::dynamic_pointer_cast<Mark>(list->at(list->count() - 1));
    }

    // The message of the non-fatal exception the operation throws.
    template <typename Operation>
    std::string refusal(Operation operation)
    {
        // Other exception types are not caught here and fail the test through the framework.
        try {
            operation();
        } catch (const toolbox::error::exception& e) {
            EXPECT_FALSE(e.isFatal());
            return e.what();
        }
        // Reached when the operation returns normally. The text matches none of the expected
        // messages, so a missing refusal shows up as a failed comparison.
        return "no refusal";
    }
};

// Counts the list's publications on the message bus while it lives.
class PublicationCounter
{
public:
    explicit PublicationCounter(const MarksList* list)
    {
        // The lambda captures this, so the counter has to stay at one address for as long as it is
        // connected.
        m_connection = MessageDispatcher::instance().registerListener(QString::fromLatin1(MarksList::changedSubject),
                                                                      [this, list](void* sender, const QVariant& data) {
                                                                          // The subject is a name common to all lists, so a
                                                                          // publication by another MarksList during the
                                                                          // counter's life would fail here instead of being
                                                                          // counted silently.
                                                                          EXPECT_EQ(sender, list);
                                                                          EXPECT_FALSE(data.isValid());
                                                                          ++count;
                                                                      });
    }
    // Without the disconnect the dispatcher would keep a listener that points at a destroyed
    // counter.
    ~PublicationCounter() { QObject::disconnect(m_connection); }

    int count = 0;

private:
    QMetaObject::Connection m_connection;
};

TEST_F(MarksListTest, CatalogRowsInMenuOrder)
{
    // Rows with an empty id cannot be added as marks: they are group titles or "-" separators. The
    // doubled ampersand is how Qt menu texts spell a literal one.
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"", "Crop && Fold"},
        {"app::model::CropMarksParameters", "Crop Marks"},
        {"app::model::GapCropMarksParameters", "Gap Crop Marks"},
        {"app::model::PerforationMarksParameters", "Perforation Marks"},
        {"app::model::TrimLineParameters", "Trim Line"},
        {"", "-"},
        {"", "Information"},
        {"app::model::CustomTextParameters", "Text"},
        {"app::model::PlateNamesParameters", "Plate Names"},
        {"app::model::BarcodeParameters", "Barcode"},
        {"", "-"},
        {"", "Color Bars"},
        {"app::model::ColorBarAutoParameters", "Color Bar (Auto)"},
        {"app::model::ColorBarParameters", "Color Bar (PDF)"},
        {"", "-"},
        {"", "Registration"},
        {"app::model::StarTargetParameters", "Star Target"},
        {"app::model::BullEyeParameters", "Bull Eye"},
        {"", "-"},
        {"", "Booklet-specific"},
        {"app::model::FoldingMarksParameters", "Folding Marks"},
        {"app::model::CollatingMarksParameters", "Collating Marks"},
        {"", "-"},
        {"", "Other"},
        {"app::model::AngleMarkParameters", "Angle Mark"},
        {"app::model::CustomMarkParameters", "Custom Mark"},
    };
    EXPECT_EQ(list->count(), 0);
    const QVariantList rows = list->supportedTypeNames();
    // Stops the test on a length mismatch, since the loop indexes expected by the row number.
    ASSERT_EQ(rows.size(), int(expected.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const QVariantMap row = rows[i].toMap();
        // QVariantMap returns its keys sorted, so this fixes both the order and the absence of
        // further keys.
        EXPECT_EQ(row.keys(), QStringList({"id", "name"})) << i;
        EXPECT_EQ(row.value("id").toString(), expected[i].first) << i;
        EXPECT_EQ(row.value("name").toString(), expected[i].second) << i;
    }
}

// Type registration walks forEachMarkKind; the list accepts the catalog.
// Both must name the same classes.
TEST_F(MarksListTest, EveryCatalogKindIsEnumeratedAndAccepted)
{
    // Sets are compared because the menu order does not matter here. Titles and separators are
    // left out by their empty id.
    QSet<QString> catalogKinds;
    for (const QVariant& row : list->supportedTypeNames()) {
        const QString id = row.toMap().value("id").toString();
        if (!id.isEmpty())
            catalogKinds.insert(id);
    }
    QSet<QString> enumerated;
    // The argument is a tag whose nested type names the mark class, so the class name is read
    // without creating a mark.
    forEachMarkKind(
        [&](auto kind) { enumerated.insert(QString::fromLatin1(decltype(kind)::type::staticMetaObject.className())); });
    EXPECT_EQ(enumerated, catalogKinds);

    for (const QString& kind : catalogKinds)
        EXPECT_TRUE(list->append(kind)) << kind.toStdString();
    // The set holds each id once, so equal counts mean each append added exactly one item.
    EXPECT_EQ(list->count(), catalogKinds.size());
}

TEST_F(MarksListTest, NumbersLabelsPerKind)
{
    add<CropMarksParameters>();
    add<CropMarksParameters>();
    add<GapCropMarksParameters>();
    // "Gap Crop Marks" starts at 1 although two labels ending in "Crop Marks" with numbers exist,
    // so the whole kind name has to match, not a part of it.
    EXPECT_EQ(labels(), QStringList({"Crop Marks #1", "Crop Marks #2", "Gap Crop Marks #1"}));
}

TEST_F(MarksListTest, TakesTheSmallestFreeNumber)
{
    add<CropMarksParameters>();
    add<CropMarksParameters>();
    add<CropMarksParameters>();
    // Leaves #1 and #3. The next mark takes the gap at 2 but is still appended last, which gives
    // the order 1, 3, 2.
    list->erase(1);
    add<CropMarksParameters>();
    EXPECT_EQ(labels(), QStringList({"Crop Marks #1", "Crop Marks #3", "Crop Marks #2"}));
}

TEST_F(MarksListTest, RenamedItemNoLongerHoldsItsNumber)
{
    // The number in use is read from the current label, not from how many marks were added: after
    // the rename no label holds #1, so the second mark gets it.
    add<CropMarksParameters>()->set_label("Left");
    add<CropMarksParameters>();
    EXPECT_EQ(labels(), QStringList({"Left", "Crop Marks #1"}));
}

TEST_F(MarksListTest, ReplacementIsNumberedAndReplacedItemNoLongerCounts)
{
    add<CropMarksParameters>();
    // Holding the pointer keeps the replaced mark alive, so its address cannot be reused and the
    // inequality check below stays meaningful.
    const auto replaced = add<CropMarksParameters>();
    EXPECT_TRUE(list->replace(1, fixture.make("app::model::CropMarksParameters")));
    // The old #2 is not counted while the new mark is numbered; if it were, the replacement would
    // become #3.
    EXPECT_EQ(labels(), QStringList({"Crop Marks #1", "Crop Marks #2"}));
    EXPECT_NE(list->at(1), replaced);
    // The std::string makes this a comparison of text instead of two char pointers.
    EXPECT_EQ(list->at(1)->metaObject()->className(), std::string("app::model::CropMarksParameters"));
}

TEST_F(MarksListTest, AddingAndLabellingIsOneUndoStep)
{
    add<BarcodeParameters>();
    // Had the label been set as a command of its own, the stack would hold two steps, and one undo
    // would leave an unlabelled mark in the list.
    ASSERT_EQ(fixture.stack->count(), 1);
    EXPECT_EQ(fixture.stack->undoText(), "New element");

    fixture.stack->undo();
    EXPECT_EQ(list->count(), 0);
    fixture.stack->redo();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(labels(), QStringList({"Barcode #1"}));
}

TEST_F(MarksListTest, RefusesTheMarkBaseAndNonMarks)
{
    // Asking by name for the abstract-like base fails as an unknown kind, a different message from
    // the one for a ready-made object of the wrong class.
    EXPECT_EQ(refusal([&] { list->append(QStringLiteral("app::model::MarkParameters")); }),
              "MarksList got unknown item");
    EXPECT_EQ(refusal([&] { list->append(fixture.make("toolbox::qt::model::DataStore")); }),
              "MarksList got an item that does not inherit MarkParameters");
    // A null pointer is refused with the same non-fatal exception as a foreign object.
    EXPECT_EQ(refusal([&] { list->append(DataStorePtr()); }),
              "MarksList got an item that does not inherit MarkParameters");
}

TEST_F(MarksListTest, RefusedItemLeavesListAndUndoAsTheyWere)
{
    add<StarTargetParameters>();
    // An object of the bare base class is refused too, so deriving from MarkParameters is not
    // enough when the class is the base itself.
    const DataStorePtr stranger = fixture.make("app::model::MarkParameters");

    EXPECT_THROW(list->append(stranger), toolbox::error::exception);
    EXPECT_THROW(list->replace(0, stranger), toolbox::error::exception);

    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(labels(), QStringList({"Star Target #1"}));
    // The single step is the initial add; neither refused call may leave one, not even an empty
    // one.
    EXPECT_EQ(fixture.stack->count(), 1);
    EXPECT_TRUE(stranger->roots().empty());
    EXPECT_EQ(list->get_itemsRaw().size(), 1);

    // Undo and redo still lead through the real steps only.
    while (fixture.stack->canUndo())
        fixture.stack->undo();
    EXPECT_EQ(list->count(), 0);
    while (fixture.stack->canRedo())
        fixture.stack->redo();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(labels(), QStringList({"Star Target #1"}));

    // A later insertion works as usual.
    add<StarTargetParameters>();
    // The number 2 shows that the refused attempts used up no number.
    EXPECT_EQ(labels(), QStringList({"Star Target #1", "Star Target #2"}));
}

TEST_F(MarksListTest, MarksOfTypeFiltersByClassInOrder)
{
    const auto first = add<StarTargetParameters>();
    const auto crop = add<CropMarksParameters>();
    const auto bullEye = add<BullEyeParameters>();
    // A disabled mark must still be returned, as filtering goes by class alone.
    bullEye->set_enabled(false);
    const auto second = add<StarTargetParameters>();

    const auto all = marksOfType<MarkParameters>(list.get());
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(all[1], crop);
    EXPECT_EQ(all[2], bullEye);
    EXPECT_EQ(all[3], second);

    const auto stars = marksOfType<StarTargetParameters>(list.get());
    ASSERT_EQ(stars.size(), 2);
    EXPECT_EQ(stars[0], first);
    EXPECT_EQ(stars[1], second);

    // No mark was added as LineMarksParameters itself, so the one match comes through inheritance.
    EXPECT_EQ(marksOfType<LineMarksParameters>(list.get()).size(), 1);
    EXPECT_TRUE(marksOfType<MarkParameters>(nullptr).isEmpty());
}

TEST_F(MarksListTest, ItemChangePublishesOnce)
{
    // Added before the counter exists, so that its insertion is not counted.
    const auto crop = add<CropMarksParameters>();
    PublicationCounter publications(list.get());
    crop->set_enabled(false);
    EXPECT_EQ(publications.count, 1);
    // Writing the value already held changes nothing and must not publish.
    crop->set_enabled(false);
    EXPECT_EQ(publications.count, 1);
}

TEST_F(MarksListTest, ListChangePublishes)
{
    PublicationCounter publications(list.get());
    add<TrimLineParameters>();
    // Adding may publish more than once, so only a lower bound is checked, and the erase is
    // measured against the count reached so far.
    EXPECT_GE(publications.count, 1);
    const int afterAdding = publications.count;
    list->erase(0);
    EXPECT_GT(publications.count, afterAdding);
}

TEST_F(MarksListTest, LoadingKeepsStoredLabelsAndPublishesTwice)
{
    add<CropMarksParameters>();
    // The rename from #2 gives the stored list two equal labels. Numbering on load would turn one
    // of them into #2 again.
    add<CropMarksParameters>()->set_label("Crop Marks #1");
    const QVariantMap stored = list->serialize();

    const auto loaded = fixture.make<MarksList>();
    // Listens to the new list after its construction, so the count covers the deserialize call
    // alone.
    PublicationCounter publications(loaded.get());
    loaded->deserialize(stored, true);
    EXPECT_GE(publications.count, 2);

    QStringList loadedLabels;
    for (const auto& mark : marksOfType<MarkParameters>(loaded.get()))
        loadedLabels.append(mark->get_label());
    EXPECT_EQ(loadedLabels, QStringList({"Crop Marks #1", "Crop Marks #1"}));
}

TEST_F(MarksListTest, RoundTripsThroughPresetXml)
{
    add<CropMarksParameters>()->set_margin(toolbox::paper::universal_t::fromString("0.25_in"));
    add<PerforationMarksParameters>()->set_side(pdf::ePageSide::Left);
    // The ampersand and angle brackets have to be escaped in XML and come back unchanged.
    add<CustomTextParameters>()->set_text("Job {filename} & <sheet>");
    add<AngleMarkParameters>();
    add<StarTargetParameters>()->setLocation(StarTargetParameters::BottomRight, false);
    add<ColorBarAutoParameters>()->set_enabled(false);
    add<CropMarksParameters>()->set_label("Outer");

    const QVariantMap stored = marks_test::throughXml(list->serialize());
    const auto loaded = fixture.make<MarksList>();
    loaded->deserialize(stored, true);

    // Equal counts are required before the loop reads both lists at the same index.
    ASSERT_EQ(loaded->count(), list->count());
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_EQ(loaded->at(i)->metaObject()->className(), std::string(list->at(i)->metaObject()->className()));
        EXPECT_EQ(marks_test::typedValues(loaded->at(i)), marks_test::typedValues(list->at(i))) << i;
    }
}

} // namespace

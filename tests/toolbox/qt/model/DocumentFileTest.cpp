/*
 * Saves and loads whole documents and checks what becomes of the root store and the undo stack. A
 * document turns into a map of type, version and root, which a serializer writes out; loading goes
 * the other way, passes older formats through an upgrader and then puts a newly built root in
 * place as one undo step. Some tests use the Xml serializer on real bytes, others a stand-alone
 * map to control the exact content. Loads that must fail go through one helper, which checks that
 * document, stack and signals stay as they were.
 */
#include "tests/toolbox/qt/model/TestStores.h"

#include "toolbox/error/exception.h"
#include "toolbox/qt/model/VersionUpgrader.h"
#include "toolbox/qt/model/serializer/Xml.h"
#include "toolbox/units/multi_unit.h"

#include <QBuffer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace teststores;
using toolbox::qt::model::DataStorePtr;
using toolbox::qt::model::Document;
using toolbox::qt::model::sUnreadProperty;
using toolbox::qt::model::UnreadProperties;
using toolbox::qt::model::VersionHandler;
using toolbox::qt::model::VersionHandlerPtr;
using toolbox::qt::model::VersionUpgrader;
using toolbox::qt::model::serializer::ISerializer;
using toolbox::qt::model::serializer::Xml;

namespace toolbox::qt::model {

// GoogleTest finds this overload by the namespace of its argument, which is why it stands in
// toolbox::qt::model. Without it a failed comparison could print only raw bytes.
void PrintTo(const sUnreadProperty& unread, std::ostream* out)
{
    *out << unread.keyPath.toStdString() << " (" << unread.reason.toStdString() << ")";
}

// Found through the namespace as well when whole lists are compared. The reason is part of
// equality, so the right path with a wrong explanation fails.
bool operator==(const sUnreadProperty& a, const sUnreadProperty& b)
{
    return a.keyPath == b.keyPath && a.reason == b.reason;
}

} // namespace toolbox::qt::model

namespace {

// Format 2 calls the sheet's "count" what format 1 called "number".
class NumberToCount : public VersionUpgrader
{
public:
    // Each call names the path of a map, the old key and the new key. Keys that keep their name
    // are listed too, and the child's map has a path of its own, apart from its parent's.
    NumberToCount()
        : VersionUpgrader(1, 2)
    {
        for (const char* key : {"type", "version", "root"})
            mapKey("Root", key, key);
        for (const char* key : {"model_type", "ratio", "child"})
            mapKey("Root.root", key, key);
        mapKey("Root.root", "number", "count");
        mapKey("Root.root.child", "model_type", "model_type");
        mapKey("Root.root.child", "value", "value");
    }
};

// Knows a single upgrade, from 1 to 2. Format 2 is read as it stands, format 1 goes through the
// upgrader, and a format 3 finds no converter.
class SheetFormat : public VersionHandler
{
public:
    SheetFormat()
        : VersionHandler({std::make_shared<NumberToCount>()})
    {
    }
    // A missing or unreadable version comes out as 0, since toInt returns 0 when it cannot
    // convert.
    int storedVersion(const QVariantMap& map) const override { return map.value("version").toInt(); }
    int currentVersion() const override { return 2; }
};

// Keeps the map it is given and serves a prepared one, to look at the
// document map itself.
class MapSerializer : public ISerializer
{
public:
    explicit MapSerializer(VersionHandlerPtr handler, QVariantMap stored = {})
        : ISerializer(std::move(handler))
        , stored(std::move(stored))
    {
    }
    // The device is ignored here and in serialize, so tests may pass a null pointer for it.
    QVariantMap deserialize(QIODevice*) const override { return stored; }
    void serialize(const QVariantMap& map, QIODevice*) const override { saved = map; }

    QVariantMap stored;
    // Mutable because serialize is const in the interface, while the test needs to look at the map
    // afterwards.
    mutable QVariantMap saved;
};

class DocumentFileTest : public ::testing::Test
{
protected:
    // The values 7 and 3 differ from the defaults 5 and 0, so a load that restored nothing but
    // defaults would be noticed. The stack is cleared to keep this setup out of the step counts.
    DocumentFileTest()
    {
        document.setRoot(root);
        root->set_count(7);
        root->child()->set_value(3);
        stack->clear();
    }

    QByteArray saved(const Document& doc) const
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        doc.serialize(xml, &buffer);
        return buffer.data();
    }

    UnreadProperties load(const QByteArray& bytes, Document& into)
    {
        QBuffer buffer;
        // The bytes go in before the buffer is opened, as QBuffer::setData has no effect on an
        // open buffer.
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return into.deserialize(xml, &buffer);
    }
    UnreadProperties load(const QByteArray& bytes) { return load(bytes, document); }

    // The document's root: a board of a leaf and a twig whose value is 6.
    static std::shared_ptr<Board> twoMarksBoard(Document& doc)
    {
        auto board = std::dynamic_pointer_cast<Board>(doc.construct("teststores::Board"));
        doc.setRoot(board);
        board->marks()->append(QStringLiteral("teststores::Leaf"));
        board->marks()->append(QStringLiteral("teststores::Twig"));
        board->marks()->at(1)->set_dataProperty("value", 6);
        return board;
    }

    // Members are initialized in the order of their declaration, so this has to stay above root,
    // which is constructed by class name and needs the types registered. The comma expression
    // turns the call into a value to initialize from. Likewise format and stack must precede
    // document, and document must precede root.
    const bool typesRegistered = (registerTestStores(), true);
    VersionHandlerPtr format = std::make_shared<SheetFormat>();
    std::shared_ptr<Xml> xml = std::make_shared<Xml>(format);
    toolbox::qt::model::UndoStackPtr stack{new QUndoStack};
    Document document{format, {}, stack};
    std::shared_ptr<Sheet> root = std::dynamic_pointer_cast<Sheet>(document.construct("teststores::Sheet"));
};

// Runs a load that has to throw the given message and compares the state before and after. The
// document must have undo enabled and a root whose ratio is still 0.5, since the last part writes
// to it and undoes that write.
void expectUntouchedAfter(const std::function<void()>& failingLoad, Document& document, QUndoStack& stack,
                          const char* message)
{
    const DataStorePtr root = document.root();
    const int steps = stack.count();
    QSignalSpy changed(&document, &Document::documentChanged);
    QSignalSpy objectChanged(&document, &Document::modelObjectChanged);
    QSignalSpy loaded(&document, &Document::documentDeserialized);
    try {
        failingLoad();
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), message);
    }
    EXPECT_EQ(document.root(), root);
    EXPECT_EQ(stack.count(), steps);
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was sent.
    EXPECT_EQ(changed.count() + objectChanged.count() + loaded.count(), 0);

    // No group was left open: the next change is a step of its own.
    root->set_dataProperty("ratio", 9.0);
    EXPECT_EQ(stack.count(), steps + 1);
    stack.undo();
    EXPECT_EQ(root->get_dataProperty("ratio"), 0.5);
}

} // namespace

TEST_F(DocumentFileTest, SerializesTypeVersionAndRoot)
{
    const auto capture = std::make_shared<MapSerializer>(format);
    QSignalSpy serialized(&document, &Document::documentSerialized);
    document.serialize(capture, nullptr);

    EXPECT_EQ(capture->saved.value("type"), QStringLiteral("toolbox::qt::model::Document"));
    EXPECT_EQ(capture->saved.value("version").userType(), QMetaType::Int);
    // The number comes from currentVersion of the format handler, so a saved document carries the
    // newest format.
    EXPECT_EQ(capture->saved.value("version"), 2);
    EXPECT_EQ(capture->saved.value("root").toMap(), root->serialize());
    EXPECT_EQ(serialized.count(), 1);
}

TEST_F(DocumentFileTest, XmlRoundTripIsOneLoadingStep)
{
    const QByteArray bytes = saved(document);
    // Changes the live root after saving, so that the 7 found later can only come from the bytes.
    root->set_count(2);
    stack->clear();
    QSignalSpy objectChanged(&document, &Document::modelObjectChanged);
    QSignalSpy loaded(&document, &Document::documentDeserialized);

    load(bytes);

    auto loadedRoot = std::dynamic_pointer_cast<Sheet>(document.root());
    ASSERT_TRUE(loadedRoot);
    EXPECT_NE(loadedRoot, root);
    EXPECT_EQ(loadedRoot->get_count(), 7);
    EXPECT_EQ(loadedRoot->child()->get_value(), 3);
    EXPECT_EQ(objectChanged.count(), 1);
    EXPECT_EQ(loaded.count(), 1);
    ASSERT_EQ(stack->count(), 1);
    EXPECT_EQ(stack->text(0), QStringLiteral("Document loading"));
    // The loading step holds one command, the exchange of the root. Filling the new root with
    // values adds none.
    EXPECT_EQ(stack->command(0)->childCount(), 1);

    // Undo brings back the former root object itself, and redo the loaded one, rather than copies
    // of them.
    stack->undo();
    EXPECT_EQ(document.root(), root);
    stack->redo();
    EXPECT_EQ(document.root(), loadedRoot);
}

TEST_F(DocumentFileTest, LoadingWithUndoOffRecordsNothing)
{
    const QByteArray bytes = saved(document);
    document.setUndoEnabled(false);
    load(bytes);
    EXPECT_NE(document.root(), root);
    EXPECT_EQ(stack->count(), 0);
}

TEST_F(DocumentFileTest, OlderFormatsAreUpgradedOnLoad)
{
    // Version 1 leads through NumberToCount: "number" with 4 arrives as count 4. Both 4 and the
    // ratio of 2.0 differ from the defaults, 5 and 0.5.
    const QVariantMap stored{
        {"type", "toolbox::qt::model::Document"},
        {"version", 1},
        {"root", QVariantMap{{"model_type", "teststores::Sheet"}, {"number", 4}, {"ratio", 2.0}}},
    };
    document.deserialize(std::make_shared<MapSerializer>(format, stored), nullptr);
    EXPECT_EQ(document.root()->get_dataProperty("count"), 4);
    EXPECT_EQ(document.root()->get_dataProperty("ratio"), 2.0);
}

TEST_F(DocumentFileTest, TypeMismatchLeavesEverythingUntouched)
{
    QByteArray bytes = saved(document);
    // Only the type name is exchanged in the saved text, so the XML stays well formed and the load
    // gets as far as comparing types.
    bytes.replace("toolbox::qt::model::Document", "app::model::OtherDocument");
    expectUntouchedAfter([&] { load(bytes); }, document, *stack,
                         "Document loading failed due to type mismatch, loading 'toolbox::qt::model::Document' "
                         "with data from 'app::model::OtherDocument'");
}

TEST_F(DocumentFileTest, FailedRootReadLeavesEverythingUntouched)
{
    // The root has the right class and the mismatch sits one level down, in the child. The failure
    // thus comes while a new root is being read, which must not have replaced the current one by
    // then.
    const QVariantMap stored{
        {"type", "toolbox::qt::model::Document"},
        {"version", 2},
        {"root",
         QVariantMap{{"model_type", "teststores::Sheet"}, {"child", QVariantMap{{"model_type", "teststores::Sheet"}}}}},
    };
    expectUntouchedAfter([&] { document.deserialize(std::make_shared<MapSerializer>(format, stored), nullptr); },
                         document, *stack,
                         "Can not convert models while reading, this should be handled by version upgrader. "
                         "Expected model 'teststores::Leaf', got 'teststores::Sheet'");
}

TEST_F(DocumentFileTest, ReadFailureLeavesEverythingUntouched)
{
    expectUntouchedAfter([&] { load("<document version=\"2\"><root"); }, document, *stack,
                         "Provided data does not represent XML document.\nunexpected end of file: 1, 28");
}

TEST_F(DocumentFileTest, UpgradeFailureLeavesEverythingUntouched)
{
    const QVariantMap future{{"type", "toolbox::qt::model::Document"}, {"version", 3}, {"root", QVariantMap()}};
    expectUntouchedAfter([&] { document.deserialize(std::make_shared<MapSerializer>(format, future), nullptr); },
                         document, *stack,
                         "There is no converter available for the required outdated preset format 3.");
}

TEST_F(DocumentFileTest, ListsSurviveTheXmlForm)
{
    Document boardDocument(format, {}, stack);
    const std::shared_ptr<Board> board = twoMarksBoard(boardDocument);
    const QVariantMap before = board->serialize();

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    boardDocument.serialize(xml, &buffer);
    // Empties the live list after saving, so the two items compared below must come from the
    // buffer.
    board->marks()->erase(0, 2);
    // Writing left the position at the end of the buffer, where a read would find nothing.
    buffer.seek(0);
    boardDocument.deserialize(xml, &buffer);

    EXPECT_EQ(boardDocument.root()->serialize(), before);
    auto loaded = std::dynamic_pointer_cast<Board>(boardDocument.root());
    ASSERT_TRUE(loaded);
    // Loaded items must be linked to the loaded list, not just hold the right values.
    EXPECT_EQ(loaded->marks()->at(1)->root(), loaded->marks().get());
}

// The load takes the default of a value it cannot read, and says which and why,
// by the key path from the root, a list's item too.
TEST_F(DocumentFileTest, ValuesThatCannotBeReadTakeTheirDefaultsAndAreNamedWithTheReason)
{
    // An empty plain list reads back as text, which no list takes; the
    // program keeps no such list, and the sheet's is left out here.
    const QByteArray bytes = saved(document).replace(R"(<items type="QVariantList"/>)", "");
    // The undamaged bytes give no entries, so those reported further down stem from the damage
    // alone.
    EXPECT_TRUE(load(bytes).isEmpty());

    QByteArray damaged = bytes;
    // QByteArray::replace does nothing when it finds no match, so these patterns depend on the
    // exact text the serializer writes. If that text changes, the expected entries will be
    // missing.
    damaged.replace(R"(<count type="int" value="7"/>)", R"(<count type="int" value="seven"/>)")
        .replace(R"(value="210_mm;")", R"(value=";nan")")
        .replace(R"(value="10_mm")", R"(value="3_furlong")")
        .replace(R"(<value type="int" value="3"/>)", R"(<value value="null"/>)");
    EXPECT_EQ(load(damaged), (UnreadProperties{
                                 {"child.value", "no value"},
                                 {"count", "'seven' is no int"},
                                 {"margin", "'3_furlong': Incorrect size units specified (furlong)"},
                                 {"size", "';nan': multi_unit<> can not be parsed from string ;nan"},
                             }));
    const DataStorePtr loaded = document.root();
    EXPECT_EQ(loaded->get_dataProperty("count"), 5);
    using toolbox::paper::multi_t;
    EXPECT_EQ(loaded->get_dataProperty("size").value<multi_t>().toString(), multi_t::fromString("210_mm").toString());

    Document boardDocument(format, {}, stack);
    twoMarksBoard(boardDocument);
    QByteArray marks = saved(boardDocument);
    marks.replace(R"(value="6")", R"(value="six")");
    // Items are counted from 0 in the key path, so the twig appended second is items[1].
    EXPECT_EQ(load(marks, boardDocument), (UnreadProperties{{"marks.items[1].value", "'six' is no int"}}));
}

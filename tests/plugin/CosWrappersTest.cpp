/*
 * Checks the wrappers around the host's Cos objects against a small PDF built in memory. A test
 * makes a Session, which starts a host, opens the fixture and wraps object 4, and then reads or
 * changes that dictionary through typed lookups, key paths and factories. Results are compared
 * with literal values or with direct calls to the host, so a wrapper that merely agrees with
 * itself still fails. The host must be running before a wrapper is made, and the last test covers
 * wrappers destroyed after it.
 */
#include "plugin/AcrobatAPI/CosArray.h"
#include "plugin/AcrobatAPI/CosDictionary.h"
#include "plugin/AcrobatAPI/CosDocument.h"
#include "plugin/AcrobatAPI/CosStream.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/HostSession.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace acrobat;
using acrohost::test::HostSession;

namespace {

// Object 4 holds one entry of each kind; 5 is a stream, 6 a dictionary.
QByteArray entriesFixture()
{
    // The page tree takes numbers 1 to 3, so the objects pushed below become 4, 5 and 6. The
    // references in their text are literal, so a new object belongs at the end.
    auto objects = mupdf::test::pageTree({"/MediaBox [0 0 10 10]"});
    // Missing refers to object 99, which the PDF does not contain, and the octal escape in Str
    // puts a zero byte between a and b.
    objects.push_back("<< /Int 7 /Real 1.5 /Bool true /Name /Gold /Str (a\\000b) /Arr [1 2 3] /Box [0 0 612 792] "
                      "/Null null /Missing 99 0 R /Stream 5 0 R /Dict 6 0 R /Direct << /Deep << /Deeper 42 >> >> >>");
    objects.push_back(mupdf::test::streamObject("/Inside << /Key 1 >>", "raw"));
    objects.push_back("<< /Inner << /Leaf /Yes >> /Number 3 >>");
    return mupdf::test::buildPdf(objects);
}

struct Session
{
    // The order of the members matters: the initialisers of doc and entries call the host, and on
    // destruction both go before it.
    HostSession host;
    cos::document doc{PDDocGetCosDoc(acrohost::test::openPdf(entriesFixture()))};
    cos::dictionary entries{CosDocGetObjByID(doc.cosDoc(), 4), true};
};

} // namespace

TEST(CosWrappers, NumbersAndTypes)
{
    Session s;
    EXPECT_EQ(s.entries.cosId(), 4u);
    EXPECT_TRUE(s.entries.isIndirect());
    const auto direct = s.entries.cosObjForKey("Direct");
    // A direct object has no number of its own, and the wrapper reports that as all bits set
    // rather than as 0.
    EXPECT_EQ(direct->cosId(), 0xFFFFFFFFu);
    EXPECT_FALSE(direct->isIndirect());
    // The type values are pinned as plain numbers, so a renumbered CosType fails here even if the
    // code still compiles.
    const std::pair<const char*, CosType> types[] = {{"Int", 1}, {"Real", 2}, {"Bool", 3}, {"Name", 4},
                                                     {"Str", 5}, {"Dict", 6}, {"Arr", 7},  {"Stream", 8}};
    for (const auto& [key, type] : types)
        EXPECT_EQ(s.entries.cosObjForKey(key)->type(), type) << key;
    // Equality means the same Cos object, not equal contents: following the reference under Dict
    // and asking for number 6 arrive at one object.
    EXPECT_TRUE(*s.entries.cosObjForKey("Dict") == *s.doc.objectById(6));
    EXPECT_FALSE(*s.entries.cosObjForKey("Dict") == *direct);
}

TEST(CosWrappers, NullAndMissingEntriesReadAsAbsent)
{
    Session s;
    // Three different causes give the same null: an explicit null value, a reference to an object
    // that does not exist, and a key that is not there.
    for (const char* key : {"Null", "Missing", "Absent"}) {
        EXPECT_EQ(s.entries.cosObjForKey(key), nullptr) << key;
        EXPECT_EQ(s.entries.objectForKey<cos::number>(key), nullptr) << key;
    }
    // hasKey looks at keys and not at values, so it can be true where cosObjForKey returns null.
    // Callers have to check the lookup itself.
    EXPECT_TRUE(s.entries.hasKey("Null")) << "the key itself is there";
    EXPECT_FALSE(s.entries.hasKey("Absent"));
}

TEST(CosWrappers, TypedLookupsFilterByType)
{
    Session s;
    EXPECT_NE(s.entries.objectForKey<cos::number>("Int"), nullptr);
    EXPECT_NE(s.entries.objectForKey<cos::number>("Real"), nullptr);
    EXPECT_EQ(s.entries.objectForKey<cos::number>("Bool"), nullptr);
    EXPECT_EQ(s.entries.objectForKey<cos::name>("Str"), nullptr);
    EXPECT_EQ(s.entries.objectForKey<cos::dictionary>("Stream"), nullptr) << "a stream is no dictionary";
    EXPECT_NE(s.entries.objectForKey<cos::stream>("Stream"), nullptr);
    EXPECT_EQ(s.entries.objectForKey<cos::array>("Dict"), nullptr);
    // Asking for the base type cos::object accepts an entry of another type, so this is the lookup
    // to use when the type is not known.
    EXPECT_NE(s.entries.objectForKey<cos::object>("Bool"), nullptr);

    EXPECT_EQ(s.entries.objectForKey<cos::number>("Int")->integer(), 7);
    EXPECT_EQ(s.entries.objectForKey<cos::number>("Int")->integer64(), 7);
    EXPECT_FLOAT_EQ(s.entries.objectForKey<cos::number>("Real")->real(), 1.5f);
    // Fixed numbers carry 16 fraction bits: 1.5 * 65536 = 98304 = 0x18000.
    EXPECT_EQ(s.entries.objectForKey<cos::number>("Real")->fixed(), 0x18000);
    EXPECT_EQ(s.entries.objectForKey<cos::number>("Real")->str(), "1.500000");
    EXPECT_EQ(s.entries.objectForKey<cos::name>("Name")->str(), "Gold");
    EXPECT_EQ(s.entries.objectForKey<cos::string>("Str")->str(), "a") << "up to the first zero byte";
    EXPECT_EQ(s.entries.objectForKey<cos::rect>("Box")->rectangle(), pdf::RectTemplate<double>(0, 0, 612, 792));
}

TEST(CosWrappers, KeyCachesAreFilledOnce)
{
    Session s;
    cos::dictionary early(s.entries.cosObject(), true);
    // This call matters for its side effect too: it fills the key cache of early before the key is
    // added through another wrapper.
    EXPECT_FALSE(early.hasKey("Added"));
    cos::dictionary putting(s.entries.cosObject(), true);
    putting.newObjectForKey<cos::number>("Added", 1);
    EXPECT_TRUE(putting.hasKey("Added"));
    EXPECT_FALSE(early.hasKey("Added")) << "its cache was filled before";
    EXPECT_TRUE(cos::dictionary(s.entries.cosObject(), true).hasKey("Added")) << "a new wrapper asks the host";

    // The key is put by the host directly, behind the back of putting, whose cache was filled by
    // the hasKey call above at the latest.
    CosDictPutKeyString(putting.cosObject(), "ByHost", CosNewInteger(s.doc.cosDoc(), false, 2));
    EXPECT_FALSE(putting.hasKey("ByHost"));
    EXPECT_NE(putting.cosObjForKey("ByHost"), nullptr) << "lookups still ask the host";

    putting.removeObjectForKey("Added");
    EXPECT_FALSE(putting.hasKey("Added"));
    EXPECT_EQ(putting.cosObjForKey("Added"), nullptr);
    // ByHost is not expected although the dictionary now holds it, because allKeys and fetchKeys
    // both answer from the cache. Null and Missing are listed, since their keys exist.
    const std::set<std::string> expected{"Arr",     "Bool", "Box",  "Dict", "Direct", "Int",
                                         "Missing", "Name", "Null", "Real", "Str",    "Stream"};
    EXPECT_EQ(putting.allKeys(), expected);
    EXPECT_EQ(*putting.fetchKeys(), expected);
}

TEST(CosWrappers, KeyPaths)
{
    Session s;
    using Path = std::vector<std::string>;
    EXPECT_EQ(s.entries.cosObjForKeyPath({"Int"})->type(), CosInteger) << "one key, any type";
    EXPECT_EQ(s.entries.objectForKeyPath<cos::number>({"Direct", "Deep", "Deeper"})->integer(), 42);
    EXPECT_EQ(s.entries.objectForKeyPath<cos::name>({"Dict", "Inner", "Leaf"})->str(), "Yes");
    // A path ends in null when a step before the last is no dictionary (Int, Arr), when it is a
    // stream, or when a key is absent at the start, middle or end. Object 5 does have Inside in
    // its dictionary, but a path does not enter streams.
    const Path empties[] = {{"Int", "Any"},
                            {"Arr", "Any"},
                            {"Stream", "Inside"},
                            {"Absent", "Inner"},
                            {"Dict", "Absent", "Leaf"},
                            {"Dict", "Inner", "Absent"}};
    for (const Path& path : empties)
        EXPECT_EQ(s.entries.cosObjForKeyPath(path), nullptr) << path.front() << "/" << path[1];
    EXPECT_EQ(s.entries.objectForKeyPath<cos::name>({"Dict", "Number"}), nullptr) << "typed";
    // An empty path is an error of the caller and throws, unlike a path that leads nowhere. The
    // catch is written out to compare the message as well as the type.
    try {
        s.entries.cosObjForKeyPath({});
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "keyPath is empty");
    }
}

TEST(CosWrappers, NewObjectsInTheDictionarysDocument)
{
    Session s;
    cos::dictionary& d = s.entries;
    EXPECT_EQ(d.newObjectForKey<cos::name>("N", std::string("Silver"))->str(), "Silver");
    EXPECT_EQ(d.newObjectForKey<cos::name>("C", "Bronze")->str(), "Bronze");
    EXPECT_EQ(d.newObjectForKey<cos::number>("I", 3)->integer(), 3);
    // The exact comparison shows that the value does not pass through a fixed number: 0.1 * 65536
    // = 6553.6, which would come back as 6553 or 6554 divided by 65536, not as 0.1f.
    EXPECT_EQ(d.newObjectForKey<cos::number>("F", 0.1f)->real(), 0.1f);
    // The length is given because the literal would otherwise end at its zero byte and yield only
    // x.
    EXPECT_EQ(d.newObjectForKey<cos::string>("S", std::string("x\0y", 3))->type(), CosString);
    EXPECT_EQ(d.newObjectForKey<cos::rect>("R", pdf::RectTemplate<double>(1, 2, 3, 4.25))->rectangle(),
              pdf::RectTemplate<double>(1, 2, 3, 4.25));
    const auto indirectArray = d.newObjectForKey<cos::array>("A", cos::indirect);
    EXPECT_TRUE(indirectArray->isIndirect());
    EXPECT_FALSE(d.newObjectForKey<cos::dictionary>("D", cos::direct)->isIndirect());
    EXPECT_FALSE(d.newObjectForKey<cos::dictionary>("E", static_cast<cos::eCosType>(2))->isIndirect())
        << "only 1 means indirect";
    for (const char* key : {"N", "C", "I", "F", "S", "R", "A", "D", "E"})
        EXPECT_TRUE(d.hasKey(key)) << key;
    EXPECT_FALSE(d.objectForKey<cos::number>("I")->isIndirect()) << "scalars are direct";
    // The factories called through a dictionary are not told a document; the new object lands in
    // the one the dictionary belongs to.
    EXPECT_EQ(CosObjGetDoc(d.cosObjForKey("R")->cosObject()), s.doc.cosDoc());
    // 2 to the power of 40 does not fit in 32 bits, so this passes only if no step on the way
    // narrows the value.
    EXPECT_EQ(cos::number::create(s.doc.cosDoc(), std::int64_t(1) << 40)->integer64(), std::int64_t(1) << 40);
    // Scalars are direct by default, yet create accepts a request for an indirect one.
    EXPECT_TRUE(cos::string::create(s.doc.cosDoc(), "t", cos::indirect)->isIndirect());
}

TEST(CosWrappers, Arrays)
{
    Session s;
    const auto a = cos::array::create(s.doc.cosDoc(), cos::direct);
    a->appendNew<cos::number>(1);
    a->appendNew<cos::name>("Two");
    a->appendNew<cos::string>("three");
    a->appendNew<cos::dictionary>(cos::indirect);
    ASSERT_EQ(a->size(), 4);
    EXPECT_EQ(a->getStringAt(0), "1");
    EXPECT_EQ(a->getStringAt(1), "Two");
    EXPECT_EQ(a->getStringAt(2), "three");
    EXPECT_TRUE(CosObjIsIndirect(a->cosObjAt(3)));
    // An index past the end, 9 of 4 here, reads as a null element and raises nothing.
    EXPECT_EQ(a->getStringAt(9), "Null");
    // The contents go from [1 Two three dict] to [0 1 Two three dict], then index 2 is replaced
    // and index 4, the dictionary, removed: [0 1 Replaced three]. Both insertAt and setAt take the
    // object first and the index second.
    a->insertAt(*cos::number::create(s.doc.cosDoc(), 0), 0);
    a->setAt(*cos::name::create(s.doc.cosDoc(), "Replaced"), 2);
    a->removeAt(4);
    EXPECT_EQ(a->size(), 4);
    EXPECT_EQ(a->getStringAt(0), "0");
    EXPECT_EQ(a->getStringAt(2), "Replaced");
    // Appending an indirect object stores a reference to it, so the element keeps number 6 instead
    // of becoming a copy.
    a->append(*s.entries.cosObjForKey("Dict"));
    EXPECT_EQ(CosObjGetID(a->cosObjAt(4)), 6u);
}

TEST(CosWrappers, Streams)
{
    Session s;
    const QByteArray text = "Text that compresses, text that compresses, text that compresses.";
    // qCompress puts a four-byte length before the zlib data. FlateDecode expects the zlib data
    // alone, so those bytes are cut off.
    const QByteArray encoded = qCompress(text).mid(4);
    as::stream data(encoded.constData(), std::uint32_t(encoded.size()));
    const auto flate = cos::stream::create(s.doc.cosDoc(), data, "FlateDecode");
    EXPECT_TRUE(flate->isIndirect());
    // The length is that of the encoded data as stored, not of the text it decodes to.
    EXPECT_EQ(flate->length(), encoded.size());
    EXPECT_EQ(flate->dictionary()->objectForKey<cos::name>("Filter")->str(), "FlateDecode");
    std::ostringstream decoded;
    flate->readRawBytes(decoded);
    EXPECT_EQ(decoded.str(), text.toStdString());
    // One read of the stored length, of the data with its filters applied.
    std::vector<char> buffer;
    // The text has 65 bytes and its encoded form fewer, so this overload returns only the
    // beginning of the text, while the one for output streams above reads to the end.
    flate->readRawBytes(buffer);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), text.left(encoded.size()).toStdString());

    const auto attributes = cos::dictionary::create(s.doc.cosDoc(), cos::direct);
    attributes->newObjectForKey<cos::name>("Type", "Plain");
    as::stream plain("plain", 5);
    const auto withAttributes = cos::stream::create(s.doc.cosDoc(), plain, *attributes);
    EXPECT_EQ(withAttributes->dictionary()->objectForKey<cos::name>("Type")->str(), "Plain");
    withAttributes->readRawBytes(buffer);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), "plain");

    as::stream empty;
    const auto noAttributes = cos::dictionary::create(s.doc.cosDoc(), cos::direct);
    const auto nothing = cos::stream::create(s.doc.cosDoc(), empty, *noAttributes);
    EXPECT_EQ(nothing->length(), 0);
    // The buffer still holds "plain" from the read before, so this also checks that an empty
    // stream clears it.
    nothing->readRawBytes(buffer);
    EXPECT_TRUE(buffer.empty());
}

TEST(CosWrappers, WrappersOutlivingTheHostGoQuietly)
{
    std::unique_ptr<cos::dictionary> dictionary;
    std::unique_ptr<as::stream> stream;
    {
        // The host ends with this block while both wrappers live on. Their destructors run in the
        // resets below, with no host left to call, and the test passes if they get through.
        HostSession host;
        dictionary = std::make_unique<cos::dictionary>(CosNewDict(PDDocGetCosDoc(PDDocCreate()), true, 0), false);
        stream = std::make_unique<as::stream>("x", 1);
    }
    dictionary.reset();
    stream.reset();
}

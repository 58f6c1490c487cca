/*
 * Checks the Cos layer, the host's view of PDF objects as handles, against a small document
 * holding one value of each kind. Most tests take their values from object 4 through valueOf and
 * then look at types, conversions, identity, enumeration, changes to containers, copies between
 * documents and new streams. Two rules run through them: an object belongs to one document, and a
 * misuse raises with a message that raiseMessage returns, or gives "no raise". The shared fixture
 * is opened anew for each test, so changes do not carry over.
 */
#include "plugin/AcrobatAPI/Enumeration.h"
#include "plugin/AcrobatAPI/HostCopy.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/HostSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

using acrohost::test::HostSession;
using acrohost::test::openPdf;
using acrohost::test::raiseMessage;
using testing::MatchesRegex;

namespace {

// Objects 4 to 7 carry one value of every kind; object 6 is a free entry.
QByteArray valuesFixture()
{
    // One page makes objects 1 to 3, so the dictionary pushed next is object 4. Its string is
    // three bytes long with a zero byte in the middle, and its /Missing names an object the file
    // does not have.
    auto objects = mupdf::test::pageTree({""}, "/MediaBox [0 0 100 100]");
    objects.push_back("<< /Int 7 /Real 2.5 /True true /False false /Name /Gold /Str (a\\000b) "
                      "/Arr [1 5 0 R null] /Dict << /K /V >> /Null null /Ref 5 0 R /Missing 99 0 R /Free 6 0 R >>");
    objects.push_back(mupdf::test::flateStreamObject("/Type /Test", "Hello, stream"));
    objects.push_back("(free)");
    objects.push_back("<< /Seven 7 >>");
    QByteArray pdf = mupdf::test::buildPdf(objects);
    // Object 6's line in the cross-reference table, made a free entry.
    const int entry = pdf.indexOf("xref\n") + int(std::strlen("xref\n0 9\n")) + 6 * 20;
    pdf[entry + 17] = 'f';
    return pdf;
}

CosObj valueOf(CosDoc document, const char* key)
{
    return CosDictGetKeyString(CosDocGetObjByID(document, 4), key);
}

std::string nameText(CosObj name)
{
    ASTCount length = 0;
    // A statement of its own, since length must be filled in before it is read. C++ does not fix
    // the order in which the arguments of one call are evaluated.
    char* text = CosCopyNameStringValue(name, &length);
    return acrobat::takeHostCopy(text, std::size_t(length));
}

std::string decodedData(CosObj stream)
{
    const ASStm stm = CosStreamOpenStm(stream, cosOpenFiltered);
    std::string data;
    // The tiny block makes the loop cross block borders: the 13 bytes of "Hello, stream" arrive as
    // four reads of 3 and one of 1. Items of one byte keep that last short block countable; as an
    // item of 3 it would count as 0 and end the loop early.
    char block[3];
    for (ASTArraySize count; (count = ASStmRead(block, 1, sizeof block, stm)) > 0;)
        data.append(block, count);
    ASStmClose(stm);
    return data;
}

// Members are initialized in the order they are declared: the host must exist before openPdf is
// called, and doc is taken from the open document. Moving host down would make the first call
// raise.
struct Session
{
    HostSession host;
    PDDoc pdDoc = openPdf(valuesFixture());
    CosDoc doc = PDDocGetCosDoc(pdDoc);
};

} // namespace

TEST(HostCos, TypesOfStoredValues)
{
    Session s;
    // A reference shows the type of its target, so "Ref" is a stream. A reference to an object
    // that does not exist and a key that is not there both read as null and do not raise.
    const std::pair<const char*, CosType> cases[] = {
        {"Int", CosInteger}, {"Real", CosReal},    {"True", CosBoolean}, {"Name", CosName},
        {"Str", CosString},  {"Arr", CosArray},    {"Dict", CosDict},    {"Ref", CosStream},
        {"Null", CosNull},   {"Missing", CosNull}, {"Absent", CosNull},
    };
    for (const auto& [key, type] : cases)
        EXPECT_EQ(CosObjGetType(valueOf(s.doc, key)), type) << key;
    EXPECT_EQ(valueOf(s.doc, "Null").id, CosNewNull().id) << "a stored null is the null object";
}

TEST(HostCos, ValuesOfScalars)
{
    Session s;
    EXPECT_EQ(CosIntegerValue(valueOf(s.doc, "Int")), 7);
    // 5000000000 does not fit into 32 bits. The 64-bit call returns it whole, the 32-bit call
    // stops at the largest value, 2147483647, and does not wrap around.
    const CosObj big = CosNewInteger64(s.doc, false, 5000000000);
    EXPECT_EQ(CosInteger64Value(big), 5000000000);
    EXPECT_EQ(CosIntegerValue(big), 2147483647) << "saturates";
    // Reals are rounded, not cut off: 2.5 becomes 3. Booleans count as 1 and 0 here, though
    // CosFloatValue below refuses them.
    EXPECT_EQ(CosIntegerValue(valueOf(s.doc, "Real")), 3);
    EXPECT_EQ(CosIntegerValue(valueOf(s.doc, "True")), 1);
    EXPECT_EQ(CosIntegerValue(valueOf(s.doc, "False")), 0);
    EXPECT_FLOAT_EQ(CosFloatValue(valueOf(s.doc, "Real")), 2.5f);
    // Fixed numbers have 16 bits after the point: 2.5 * 65536 = 163840 = 0x28000.
    EXPECT_EQ(CosFixedValue(valueOf(s.doc, "Real")), 0x28000);
    EXPECT_EQ(nameText(valueOf(s.doc, "Name")), "Gold");
    ASTCount length = 0;
    // The size is written as 3, as length may not be filled in yet when the second argument is
    // evaluated. It is checked on the next line instead.
    const std::string bytes = acrobat::takeHostCopy(CosCopyStringValue(valueOf(s.doc, "Str"), &length), 3);
    EXPECT_EQ(length, 3);
    EXPECT_EQ(bytes, std::string("a\0b", 3));
    EXPECT_THAT(raiseMessage([&] { CosIntegerValue(valueOf(s.doc, "Name")); }),
                MatchesRegex("Error occurred, system = ErrSysCos, severity = ErrAlways, code = [0-9]+, "
                             "error text = The Cos object is not a number\\."));
    EXPECT_NE(raiseMessage([&] { CosFloatValue(valueOf(s.doc, "True")); }), "no raise");
}

// Numbers and names cannot change, so equal ones share a handle; strings and
// containers may change and keep their own.
TEST(HostCos, EqualDirectNumbersAndNamesShareOneHandle)
{
    Session s;
    const CosObj seven = CosDictGetKeyString(CosDocGetObjByID(s.doc, 7), "Seven");
    EXPECT_EQ(seven.id, valueOf(s.doc, "Int").id);
    EXPECT_EQ(seven.id, CosNewInteger(s.doc, false, 7).id);
    EXPECT_EQ(CosNewFloat(s.doc, false, 2.5f).id, valueOf(s.doc, "Real").id);
    EXPECT_EQ(CosNewNameFromString(s.doc, false, "Gold").id, valueOf(s.doc, "Name").id);

    // Equal in value but not in type: a shared handle here would turn one of them into the other
    // kind of number.
    EXPECT_NE(CosNewFloat(s.doc, false, 7).id, seven.id) << "a real is no integer";
    EXPECT_NE(CosNewInteger(s.doc, false, 8).id, seven.id);
    // The same three bytes as "Str", yet a handle apart, so a change to one cannot show up in the
    // other.
    EXPECT_NE(CosNewString(s.doc, false, "a\0b", 3).id, valueOf(s.doc, "Str").id);
    EXPECT_NE(CosNewDict(s.doc, false, 1).id, CosNewDict(s.doc, false, 1).id);
    const CosDoc other = PDDocGetCosDoc(PDDocCreate());
    // Sharing stays within one document. A 7 made for the other document must name that one as its
    // owner, or it could not be stored there.
    EXPECT_EQ(CosObjGetDoc(CosNewInteger(other, false, 7)), other);
}

TEST(HostCos, IndirectObjectsAreTheirDocumentAndNumber)
{
    Session s;
    const CosObj ref = valueOf(s.doc, "Ref");
    EXPECT_TRUE(CosObjIsIndirect(ref));
    EXPECT_EQ(CosObjGetID(ref), 5u);
    EXPECT_TRUE(CosObjEqual(ref, CosDocGetObjByID(s.doc, 5)));
    // The reference was reached by key, by number and through the array; all ways lead to the same
    // object 5.
    EXPECT_TRUE(CosObjEqual(ref, CosArrayGet(valueOf(s.doc, "Arr"), 1)));
    EXPECT_EQ(CosObjGetDoc(ref), s.doc);

    const CosObj seven = CosDictGetKeyString(CosDocGetObjByID(s.doc, 7), "Seven");
    EXPECT_FALSE(CosObjIsIndirect(seven));
    // Direct objects have no number, and 0 stands for that. It also means that 0 can't be looked
    // up below.
    EXPECT_EQ(CosObjGetID(seven), 0u);
    EXPECT_TRUE(CosObjEqual(seven, valueOf(s.doc, "Int"))) << "direct scalars compare by value";
    EXPECT_FALSE(CosObjEqual(seven, CosNewInteger(s.doc, true, 7))) << "an indirect object equals only itself";
    // Containers compare by identity and not by content: the same dictionary fetched twice is
    // equal, another one is not.
    EXPECT_FALSE(CosObjEqual(valueOf(s.doc, "Dict"), CosNewDict(s.doc, false, 1)));
    EXPECT_TRUE(CosObjEqual(valueOf(s.doc, "Dict"), valueOf(s.doc, "Dict")));
    EXPECT_NE(raiseMessage([&] { CosDocGetObjByID(s.doc, 0); }), "no raise");
    // Number 9 lies beyond the seven objects of the fixture and the one made above. Asking for it
    // by number raises, whereas a stored reference to a missing object reads as null.
    EXPECT_NE(raiseMessage([&] { CosDocGetObjByID(s.doc, 9); }), "no raise");
}

TEST(HostCos, EnumerationOfIndirectObjectsSkipsFreeEntries)
{
    Session s;
    std::vector<ASUns32> numbers;
    std::function<void(CosObj, CosObj)> collect = [&](CosObj obj, CosObj) { numbers.push_back(CosObjGetID(obj)); };
    EXPECT_TRUE(CosDocEnumIndirect(s.doc, &acrobat::aux::enumerateCosObjWithStdFunction, &collect));
    // Number 6 is left out because its table entry was marked free, although the bytes of the
    // object are still in the file.
    EXPECT_EQ(numbers, (std::vector<ASUns32>{1, 2, 3, 4, 5, 7}));

    int calls = 0;
    // Returns false on the first call, as 1 > 1 does not hold, which must end the enumeration and
    // become its result. Had it gone on, the count would be above 1.
    const auto stopAtOnce = [](CosObj, CosObj, void* count) -> ASBool { return ++*static_cast<int*>(count) > 1; };
    EXPECT_FALSE(CosDocEnumIndirect(s.doc, stopAtOnce, &calls));
    EXPECT_EQ(calls, 1);
}

TEST(HostCos, EnumerationOfContainers)
{
    Session s;
    std::vector<std::string> keys;
    std::function<void(CosObj, CosObj)> keysOf = [&](CosObj key, CosObj value) {
        // The digit is the value's type: 4 for a name such as /V, 1 for an integer such as
        // /Length.
        keys.push_back(nameText(key) + "=" + std::to_string(CosObjGetType(value)));
    };
    CosObjEnum(valueOf(s.doc, "Dict"), &acrobat::aux::enumerateCosObjWithStdFunction, &keysOf);
    EXPECT_EQ(keys, (std::vector<std::string>{"K=4"}));

    keys.clear();
    CosObjEnum(valueOf(s.doc, "Ref"), &acrobat::aux::enumerateCosObjWithStdFunction, &keysOf);
    EXPECT_THAT(keys, testing::UnorderedElementsAre("Type=4", "Length=1", "Filter=4")) << "a stream's dictionary";

    std::vector<CosType> elements;
    std::function<void(CosObj, CosObj)> elementsOf = [&](CosObj element, CosObj second) {
        elements.push_back(CosObjGetType(element));
        // An array has no keys, so the procedure gets the element first and the null object
        // second.
        EXPECT_EQ(second.id, CosNewNull().id);
    };
    CosObjEnum(valueOf(s.doc, "Arr"), &acrobat::aux::enumerateCosObjWithStdFunction, &elementsOf);
    EXPECT_EQ(elements, (std::vector<CosType>{CosInteger, CosStream, CosNull}));

    // The procedure may change what it enumerates.
    const CosObj dict = valueOf(s.doc, "Dict");
    std::function<void(CosObj, CosObj)> grow = [&](CosObj, CosObj) {
        // Puts the same key each time, so the dictionary gains one entry at most and the walk has
        // to end even if it should meet the new one.
        CosDictPutKeyString(dict, "Added", CosNewInteger(s.doc, false, 1));
    };
    CosObjEnum(dict, &acrobat::aux::enumerateCosObjWithStdFunction, &grow);
    EXPECT_EQ(CosIntegerValue(CosDictGetKeyString(dict, "Added")), 1);
    // A scalar has nothing to walk through; the call still reports success.
    EXPECT_TRUE(CosObjEnum(valueOf(s.doc, "Int"), &acrobat::aux::enumerateCosObjWithStdFunction, &grow));
}

TEST(HostCos, ArraysGrowAtTheirEnd)
{
    Session s;
    const CosObj array = CosNewArray(s.doc, false, 0);
    // A position past the end appends, so the huge index gives [2]. The insertion at 0 makes [1
    // 2], and a put at 2, which equals the length, extends it to [1 2 3].
    CosArrayInsert(array, 0x7FFFFFFE, CosNewInteger(s.doc, false, 2));
    CosArrayInsert(array, 0, CosNewInteger(s.doc, false, 1));
    CosArrayPut(array, 2, CosNewInteger(s.doc, false, 3));
    ASSERT_EQ(CosArrayLength(array), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CosIntegerValue(CosArrayGet(array, i)), i + 1);
    // Reading outside the array gives null on both sides and does not raise, unlike removing or
    // putting there.
    EXPECT_EQ(CosObjGetType(CosArrayGet(array, 3)), CosNull);
    EXPECT_EQ(CosObjGetType(CosArrayGet(array, -1)), CosNull);
    // A put at a used position replaces: [9 2 3]. Removing position 0 then moves the others down,
    // which leaves [2 3] for the checks below.
    CosArrayPut(array, 0, CosNewInteger(s.doc, false, 9));
    EXPECT_EQ(CosIntegerValue(CosArrayGet(array, 0)), 9);
    CosArrayRemoveNth(array, 0);
    EXPECT_EQ(CosIntegerValue(CosArrayGet(array, 0)), 2);
    // MuPDF's own refusal reaches the plug-in as the raise's text.
    EXPECT_THAT(raiseMessage([&] { CosArrayRemoveNth(array, 5); }),
                MatchesRegex("Error occurred, system = ErrSysCos, severity = ErrAlways, code = [0-9]+, "
                             "error text = index out of bounds"));
    // With two elements a put at 2 would still append; 7 would leave a gap and raises.
    EXPECT_NE(raiseMessage([&] { CosArrayPut(array, 7, CosNewNull()); }), "no raise");
    EXPECT_NE(raiseMessage([&] { CosArrayLength(valueOf(s.doc, "Dict")); }), "no raise");
}

TEST(HostCos, Dictionaries)
{
    Session s;
    const CosObj dict = CosNewDict(s.doc, true, 0);
    CosDictPutKeyString(dict, "Name", CosNewNameFromString(s.doc, false, "Silver"));
    EXPECT_EQ(nameText(CosDictGetKeyString(dict, "Name")), "Silver");
    CosDictRemoveKeyString(dict, "Name");
    EXPECT_EQ(CosObjGetType(CosDictGetKeyString(dict, "Name")), CosNull);
    // The first 44 characters end right after "severity", so the check covers the system and
    // leaves the code and the text open.
    EXPECT_EQ(raiseMessage([&] { CosDictPutKeyString(valueOf(s.doc, "Int"), "K", CosNewNull()); }).substr(0, 44),
              "Error occurred, system = ErrSysCos, severity");
    // A stream stands for its dictionary.
    const CosObj stream = valueOf(s.doc, "Ref");
    // The entry is put through the stream and read through its dictionary, which shows that both
    // handles reach the same entries.
    CosDictPutKeyString(stream, "K", CosNewNameFromString(s.doc, false, "V"));
    EXPECT_EQ(nameText(CosDictGetKeyString(CosStreamDict(stream), "K")), "V");
    CosDictRemoveKeyString(stream, "K");
    EXPECT_EQ(CosObjGetType(CosDictGetKeyString(stream, "K")), CosNull);
    EXPECT_NE(raiseMessage([&] { CosDictGetKeyString(valueOf(s.doc, "Arr"), "K"); }), "no raise");
}

TEST(HostCos, ObjectsNeverMoveBetweenDocuments)
{
    Session s;
    const CosDoc other = PDDocGetCosDoc(PDDocCreate());
    const CosObj target = CosNewDict(other, true, 0);
    EXPECT_THAT(raiseMessage([&] { CosDictPutKeyString(target, "Arr", valueOf(s.doc, "Arr")); }),
                testing::EndsWith("error text = The Cos object belongs to another document."));

    // With false as the last argument the array becomes [1 null null]: the reference to object 5
    // is dropped to null, and the length stays 3. The copy is direct and belongs to the other
    // document, which is why it can be put into target, where the original was refused.
    const CosObj copy = CosObjCopy(valueOf(s.doc, "Arr"), other, false);
    EXPECT_EQ(CosObjGetDoc(copy), other);
    EXPECT_FALSE(CosObjIsIndirect(copy));
    CosDictPutKeyString(target, "Arr", copy);
    ASSERT_EQ(CosArrayLength(copy), 3);
    EXPECT_EQ(CosObjGetType(CosArrayGet(copy, 1)), CosNull) << "references are not followed";
    CosArrayRemoveNth(copy, 0);
    EXPECT_EQ(CosArrayLength(valueOf(s.doc, "Arr")), 3) << "the source is untouched";

    // The object handed over is copied itself even without following references. As a stream it
    // must be indirect in the new document too.
    const CosObj stream = CosObjCopy(valueOf(s.doc, "Ref"), other, false);
    EXPECT_EQ(CosObjGetType(stream), CosStream);
    EXPECT_TRUE(CosObjIsIndirect(stream));
    EXPECT_EQ(decodedData(stream), "Hello, stream");
    // The filter comes along with the data, so decoding in the new document still gives the plain
    // text.
    EXPECT_EQ(nameText(CosDictGetKeyString(CosStreamDict(stream), "Filter")), "FlateDecode");

    const CosObj scalar = CosObjCopy(valueOf(s.doc, "Str"), other, false);
    EXPECT_EQ(CosObjGetDoc(scalar), other);
    EXPECT_TRUE(CosObjEqual(scalar, CosObjCopy(scalar, other, false)));

    const CosObj followed = CosObjCopy(valueOf(s.doc, "Arr"), other, true);
    EXPECT_EQ(decodedData(CosArrayGet(followed, 1)), "Hello, stream") << "with copyIndirect they are copied along";
}

TEST(HostCos, NewStreamsTakeTheirDataAsEncoded)
{
    Session s;
    // qCompress puts four bytes with the uncompressed length in front of the zlib data.
    // FlateDecode expects the zlib data alone, so they are cut off.
    const QByteArray encoded = qCompress(QByteArray("plain words")).mid(4);
    const ASStm data = ASMemStmRdOpen(encoded.constData(), ASUns32(encoded.size()));
    const CosObj attributes = CosNewDict(s.doc, false, 1);
    CosDictPutKeyString(attributes, "Filter", CosNewNameFromString(s.doc, false, "FlateDecode"));
    const CosObj stream = CosNewStream(s.doc, true, data, 0, true, attributes, CosNewNull(), -1);
    // Closed before the stream is read: the new stream must not depend on the source any longer.
    ASStmClose(data);
    EXPECT_EQ(CosObjGetType(stream), CosStream);
    EXPECT_EQ(CosStreamLength(stream), encoded.size());
    EXPECT_EQ(decodedData(stream), "plain words");
    EXPECT_TRUE(CosObjEqual(CosStreamDict(stream), attributes)) << "the attributes became the stream's dictionary";

    const ASStm more = ASMemStmRdOpen("abcdef", 6);
    // Starts at offset 2 and takes 3 bytes of "abcdef", which gives "cde". Above, a start of 0 and
    // a length of -1 took the whole source.
    const CosObj part = CosNewStream(s.doc, true, more, 2, true, CosNewNull(), CosNewNull(), 3);
    EXPECT_EQ(decodedData(part), "cde");
    // Here the flag that was true so far is false, and in the next check the stream is asked for
    // as a direct object; both are refused.
    EXPECT_NE(raiseMessage([&] { CosNewStream(s.doc, true, more, 0, false, CosNewNull(), CosNewNull(), -1); }),
              "no raise");
    EXPECT_NE(raiseMessage([&] { CosNewStream(s.doc, false, more, 0, true, CosNewNull(), CosNewNull(), -1); }),
              "no raise");
    // Streams open for decoded reading, as in decodedData; raw opening raises.
    EXPECT_NE(raiseMessage([&] { CosStreamOpenStm(stream, cosOpenRaw); }), "no raise");
    ASStmClose(more);
}

TEST(HostCos, HandlesOfAClosedDocumentAreRefused)
{
    Session s;
    const CosObj dict = valueOf(s.doc, "Dict");
    PDDocClose(s.pdDoc);
    EXPECT_THAT(raiseMessage([&] { CosObjGetType(dict); }),
                testing::EndsWith("error text = The Cos object is unknown or its document has closed."));
    // Releasing a dead handle must stay quiet, since clean-up code may run after its document has
    // closed. A raise here would leave the test and fail it.
    CosObjRelease(dict);
    EXPECT_NE(raiseMessage([&] { CosDocGetRoot(s.doc); }), "no raise");
}

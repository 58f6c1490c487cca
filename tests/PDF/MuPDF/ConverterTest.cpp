/*
 * Checks the translation between MuPDF's PDF objects and the Qt variants used by the neutral
 * classes. The reading tests take numbered objects from one hand-written document; the writing
 * tests fill a new document and compare the printed text of the result. A reference handed in is
 * wrapped once and everything below it is read by value, while on writing a reference marker or a
 * stream creates an indirect object. The last test goes both ways.
 */
#include "PDF/MuPDF/Converter.h"
#include "PDF/MuPDF/DocumentFile.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/QtMemoryStream.h"
#include "PDF/Objects/Name.h"
#include "PDF/Objects/Reference.h"

#include "tests/PDF/MuPDF/OutputReading.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"

#include <mupdf/pdf.h>

#include <gtest/gtest.h>

using namespace mupdf;

namespace {

// Objects are numbered in the order they are pushed, after the 1 to 3 taken by the page tree. The
// tests ask for them by number, so new ones belong at the end.
DocumentHandle sourceDocument()
{
    auto objects = test::pageTree({"/MediaBox [0 0 10 10]"});
    // 4: a Separation space with its function as object 5
    objects.push_back("[/Separation /Spot1 /DeviceCMYK 5 0 R]");
    objects.push_back("<< /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 1 0 0] /N 1 >>");
    // 6: a stream whose length is indirect (7)
    objects.push_back("<< /Length 7 0 R /Filter /FlateDecode >>\nstream\nabcde\nendstream");
    // The value matches the five bytes "abcde" of object 6. Those bytes are no valid Flate data,
    // which goes unnoticed as long as the stream is read raw.
    objects.push_back("5");
    // 8 and 9 point at each other; 10 refers to a missing object
    objects.push_back("<< /Next 9 0 R /Value 1 >>");
    // Object 9 closes the circle: 8 leads to 9 through /Next, and 9 leads back to 8 through its
    // first element.
    objects.push_back("[8 0 R 2]");
    // The doubled backslash leaves \000 for the PDF parser, which reads it as a zero byte between
    // a and b.
    objects.push_back("[99 0 R true (a\\000b) 3.5]");
    return openDocument(std::make_unique<QtMemoryStream>(test::buildPdf(objects)), "values.pdf");
}

// Makes a new reference, which the handle owns. The object need not exist, so number 99 can be
// used for a missing one.
ObjHandle object(pdf_document* document, int number)
{
    return ObjHandle(guarded([&](fz_context* ctx) { return pdf_new_indirect(ctx, document, number, 0); }));
}

// Resolving gives a borrowed pointer, so it is not put into a handle, which would release it once
// too often.
std::string resolvedText(pdf_obj* obj)
{
    return test::objectText(guarded([&](fz_context* ctx) { return pdf_resolve_indirect(ctx, obj); }));
}

// Tests the object as it stands without resolving it, which is what tells a reference from its
// target.
bool isIndirect(pdf_obj* obj)
{
    return guarded([&](fz_context* ctx) { return pdf_is_indirect(ctx, obj) != 0; });
}

QVariant nameOf(const char* text)
{
    return pdf::Name::variant(pdf::Name(text));
}

} // namespace

TEST(ConverterRead, NestedReferencesAreReadByValue)
{
    DocumentHandle document = sourceDocument();
    ObjHandle separation = object(document.get(), 4);
    const QVariant value = converter::convertObject(separation.get());
    // Handed in as a reference, so wrapped once.
    ASSERT_TRUE(pdf::Reference::isReference(value));
    const QVariantList list = pdf::Reference::dereference(value).toList();
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(pdf::Name::stdString(list[0]), "Separation");
    EXPECT_TRUE(pdf::Name::isName(list[2]));
    // The function is object 5 in the file, yet it arrives as a plain map without a reference
    // around it.
    ASSERT_EQ(list[3].userType(), QMetaType::QVariantMap);
    // Numbers are read as float even where the file has an integer, so 2 becomes 2.0f.
    EXPECT_EQ(list[3].toMap().value("FunctionType"), QVariant(2.0f));
    EXPECT_EQ(list[3].toMap().value("FunctionType").userType(), QMetaType::Float);
}

TEST(ConverterRead, ScalarsMissingTargetsAndStrings)
{
    DocumentHandle document = sourceDocument();
    ObjHandle missing = object(document.get(), 99);
    // A reference without a target gives an invalid value and not a wrapped one.
    EXPECT_FALSE(converter::convertObject(missing.get()).isValid());

    ObjHandle mixed = object(document.get(), 10);
    const QVariantList list = pdf::Reference::dereference(converter::convertObject(mixed.get())).toList();
    ASSERT_EQ(list.size(), 4);
    // Inside an array the missing object keeps its place as an invalid element, so the following
    // indexes do not shift.
    EXPECT_FALSE(list[0].isValid());
    EXPECT_EQ(list[1], QVariant(true));
    // The text ends at the zero byte, so only "a" is left of it.
    EXPECT_EQ(list[2], QVariant(QString("a")));
    EXPECT_EQ(list[3], QVariant(3.5f));
}

TEST(ConverterRead, StreamsKeepRawBytesAndResolveTheirDictionary)
{
    DocumentHandle document = sourceDocument();
    ObjHandle ref = object(document.get(), 6);
    const pdf::StreamPtr stream = converter::convertStream(ref.get());
    EXPECT_EQ(stream->data(), "abcde");
    // The dictionary holds the length itself and not the reference to object 7.
    EXPECT_EQ(stream->dictionary().value("Length"), QVariant(5.0f));
    EXPECT_EQ(pdf::Name::stdString(stream->dictionary().value("Filter")), "FlateDecode");
}

TEST(ConverterRead, CyclesEndInAnInvalidValue)
{
    DocumentHandle document = sourceDocument();
    ObjHandle first = object(document.get(), 8);
    // Reading 8 enters 9 through /Next and meets 8 again. That inner 8 becomes invalid, and the 2
    // after it is still read.
    const QVariantMap map = converter::convertDictionary(first.get());
    const QVariantList next = map.value("Next").toList();
    ASSERT_EQ(next.size(), 2);
    EXPECT_FALSE(next[0].isValid());
    EXPECT_EQ(next[1], QVariant(2.0f));
}

TEST(ConverterWrite, ValuesBecomeObjectsByType)
{
    DocumentHandle target = createDocument();
    pdf_document* doc = target.get();
    // The 4 is only the initial capacity; the dictionary grows as more entries are added.
    ObjHandle dictionary(guarded([&](fz_context* ctx) { return pdf_new_dict(ctx, doc, 4); }));
    QVariantMap map;
    map["Bool"] = true;
    map["Int"] = 3;
    map["Real"] = 3.0;
    // Builds "ab" followed by a zero character. It is written as (ab), cut at the zero as on
    // reading.
    map["Text"] = QString(QChar(0)).prepend("ab");
    map["Name"] = nameOf("DeviceRGB");
    map["List"] = QVariantList{1, QVariant(), 2};
    map["Strings"] = QStringList{"x"};
    map["Null"] = QVariant();
    converter::convertDictionary(doc, dictionary.get(), map);
    // The true is written as 1, and invalid values vanish from the list and from the dictionary,
    // so the list of three becomes [1 2]. The keys come out sorted, as QVariantMap keeps them.
    EXPECT_EQ(test::objectText(dictionary.get()),
              "<</Bool 1/Int 3/List[1 2]/Name/DeviceRGB/Real 3/Strings[(x)]/Text(ab)>>");

    // Emptied first, so that the byte array, a type with no PDF counterpart here, is the only
    // value that can cause the exception.
    map.clear();
    map["Bytes"] = QByteArray("x");
    EXPECT_THROW(converter::convertDictionary(doc, dictionary.get(), map), std::runtime_error);
}

TEST(ConverterWrite, ReferencesAndStreamsBecomeIndirect)
{
    DocumentHandle target = createDocument();
    pdf_document* doc = target.get();
    QVariantMap map;
    map["Inner"] = pdf::Reference::variant(QVariantList{nameOf("A")});
    // The filter name X stands for no real filter. That is enough here, because the data is
    // written and read back raw.
    map["Stream"] =
        pdf::Stream::variant(std::make_shared<pdf::Stream>(QByteArray("raw"), QVariantMap{{"Filter", nameOf("X")}}));
    map["After"] = 5;
    // The marker covers only the value the reference holds.
    map["Pair"] = QVariantList{pdf::Reference::variant(QVariantList{1}), 5};
    ObjHandle dictionary(guarded([&](fz_context* ctx) { return pdf_new_dict(ctx, doc, 4); }));
    converter::convertDictionary(doc, dictionary.get(), map);
    pdf_obj* dict = dictionary.get();
    // Returns the entry unresolved and borrowed, so isIndirect() can see whether it is a
    // reference. It stays valid only as long as the dictionary does.
    auto entry = [&](const char* key) {
        return guarded([&](fz_context* ctx) { return pdf_dict_gets(ctx, dict, key); });
    };
    EXPECT_FALSE(isIndirect(entry("After")));
    ASSERT_TRUE(isIndirect(entry("Inner")));
    EXPECT_EQ(resolvedText(entry("Inner")), "[/A]");
    // Checks a plain 5 right behind a reference in the same list: the first element is indirect,
    // the second is not.
    pdf_obj* pair = entry("Pair");
    auto element = [&](int i) { return guarded([&](fz_context* ctx) { return pdf_array_get(ctx, pair, i); }); };
    EXPECT_TRUE(isIndirect(element(0)));
    EXPECT_FALSE(isIndirect(element(1)));
    ASSERT_TRUE(isIndirect(entry("Stream")));
    EXPECT_EQ(converter::convertStream(entry("Stream"))->data(), "raw");
    EXPECT_EQ(pdf::Name::stdString(converter::convertStream(entry("Stream"))->dictionary().value("Filter")), "X");
}

TEST(ConverterWrite, ColourSpacesBecomeOneIndirectObject)
{
    DocumentHandle target = createDocument();
    // Even a bare name is put into an object of its own, so callers get a reference for each kind
    // of space.
    ObjHandle name =
        converter::convertColorSpace(target.get(), std::make_shared<pdf::ColorSpace>(nameOf("DeviceGray")));
    ASSERT_TRUE(isIndirect(name.get()));
    EXPECT_EQ(resolvedText(name.get()), "/DeviceGray");

    // The highest index is 1, so the palette has two RGB colours of three bytes each: 2 * 3 = 6,
    // the length of "abcdef".
    const QVariantList indexed{nameOf("Indexed"), nameOf("DeviceRGB"), 1, QString("abcdef")};
    ObjHandle array = converter::convertColorSpace(target.get(), std::make_shared<pdf::ColorSpace>(QVariant(indexed)));
    EXPECT_EQ(resolvedText(array.get()), "[/Indexed/DeviceRGB 1(abcdef)]");

    // An invalid value gives an empty handle, not an exception.
    EXPECT_FALSE(converter::convertColorSpace(target.get(), std::make_shared<pdf::ColorSpace>(QVariant())));
}

TEST(ConverterWrite, ReadBackGivesTheSameValues)
{
    DocumentHandle source = sourceDocument();
    DocumentHandle target = createDocument();
    ObjHandle separation = object(source.get(), 4);
    const pdf::ColorSpacePtr space = converter::convertColorSpace(separation.get());
    ObjHandle written = converter::convertColorSpace(target.get(), space);
    const QVariant back = pdf::Reference::dereference(converter::convertObject(written.get()));
    // The function, a separate object in the source, is now written inside the array, and its keys
    // are sorted, so C0 comes before FunctionType.
    EXPECT_EQ(resolvedText(written.get()),
              "[/Separation/Spot1/DeviceCMYK<</C0[0 0 0 0]/C1[0 1 0 0]/Domain[0 1]/FunctionType 2/N 1>>]");
    EXPECT_EQ(back.toList().size(), 4);
}

/*
 * Tests cloning of Cos objects from one document into another. A Session opens a source PDF,
 * creates an empty target and keeps the map from source numbers to target numbers that clone and
 * recursiveClone share. That map makes a shared object arrive once and lets reference cycles end,
 * so most checks compare object numbers or identity in the target, besides contents. The remaining
 * tests cover null values, typed results and the limit on depth.
 */
#include "plugin/AcrobatAPI/CosArray.h"
#include "plugin/AcrobatAPI/CosDictionary.h"
#include "plugin/AcrobatAPI/CosDocument.h"
#include "plugin/AcrobatAPI/CosStream.h"
#include "plugin/AcrobatAPI/Enumeration.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/HostSession.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace acrobat;
using acrohost::test::HostSession;

namespace {

// A page whose two forms share one indirect font (7), itself with a font
// descriptor (8).
QByteArray sharedFontFixture()
{
    // The resources are a direct dictionary inside the page, object 3, so cloning them starts from
    // an object without a number. The objects pushed next are 4 to 8 in order.
    auto objects = mupdf::test::pageTree({"/MediaBox [0 0 100 100] /Resources << /XObject << /Fm1 4 0 R /Fm2 5 0 R "
                                          ">> /ProcSet [/PDF null /Text] /Unset null >>"});
    objects.push_back(mupdf::test::flateStreamObject(
        "/Type /XObject /Subtype /Form /BBox [0 0 10 10] /Resources << /Font << /F1 7 0 R >> >>", "BT /F1 9 Tf ET"));
    // This form reaches its resources through object 6 and the other holds them inline, so the
    // font is found by two different routes.
    objects.push_back(mupdf::test::streamObject("/Type /XObject /Subtype /Form /BBox [0 0 20 20] /Resources 6 0 R",
                                                "BT /F1 12 Tf ET"));
    objects.push_back("<< /Font << /F1 7 0 R >> >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /FontDescriptor 8 0 R >>");
    objects.push_back("<< /Type /FontDescriptor /FontName /Helvetica /Flags 32 >>");
    return mupdf::test::buildPdf(objects);
}

// The host comes first because the other initialisers call it. The map starts empty and is kept
// over all clones of one test.
struct Session
{
    HostSession host;
    PDDoc source = acrohost::test::openPdf(sharedFontFixture());
    cos::document from{PDDocGetCosDoc(source)};
    cos::document to{PDDocGetCosDoc(PDDocCreate())};
    cos::document::CloneMap map;

    std::shared_ptr<cos::dictionary> pageResources()
    {
        // Acquiring the page calls for the release below; the resources belong to the document, so
        // the wrapper stays usable after it.
        const PDPage page = PDDocAcquirePage(source, 0);
        auto resources = std::make_shared<cos::dictionary>(PDPageGetCosResources(page), true);
        PDPageRelease(page);
        return resources;
    }

    int objectsInTarget()
    {
        int count = 0;
        // Only the address of this object is handed to the enumeration, and the callback turns it
        // back into a std::function, so it must be declared with this exact type and not as auto.
        std::function<void(CosObj, CosObj)> counter = [&](CosObj, CosObj) { ++count; };
        CosDocEnumIndirect(to.cosDoc(), &aux::enumerateCosObjWithStdFunction, &counter);
        return count;
    }
};

// Key paths do not enter streams, so the form is wrapped as a stream and the path starts at its
// dictionary. References on the way are followed, and a missing step gives null.
std::shared_ptr<cos::dictionary> fontOf(const cos::object& form)
{
    return cos::stream(form.cosObject(), true)
        .dictionary()
        ->objectForKeyPath<cos::dictionary>({"Resources", "Font", "F1"});
}

} // namespace

TEST(DeepClone, SharedObjectsAreCopiedOnce)
{
    Session s;
    const auto resources = s.to.clone<cos::dictionary>(s.pageResources(), s.map);
    ASSERT_NE(resources, nullptr);
    EXPECT_FALSE(resources->isIndirect()) << "direct stays direct";
    const auto forms = resources->objectForKey<cos::dictionary>("XObject");
    const auto first = forms->objectForKey<cos::stream>("Fm1");
    const auto second = forms->objectForKey<cos::stream>("Fm2");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isIndirect());
    // The comparison is by identity: two equal copies of the font would fail it.
    EXPECT_TRUE(*fontOf(*first) == *fontOf(*second)) << "one copy of the font, referenced twice";
    EXPECT_EQ(CosObjGetDoc(fontOf(*first)->cosObject()), s.to.cosDoc());
    EXPECT_EQ(fontOf(*first)->objectForKeyPath<cos::name>({"FontDescriptor", "FontName"})->str(), "Helvetica");
    // Keys are numbers in the source, values numbers in the target. Exactly the five indirect
    // objects appear; the direct resources have no number to be recorded under.
    const cos::document::CloneMap expected{{4, first->cosId()},
                                           {5, second->cosId()},
                                           {6, second->dictionary()->cosObjForKey("Resources")->cosId()},
                                           {7, fontOf(*first)->cosId()},
                                           {8, fontOf(*first)->cosObjForKey("FontDescriptor")->cosId()}};
    EXPECT_EQ(s.map, expected);

    // A second clone with the same map copies no indirect object again.
    const int copied = s.objectsInTarget();
    // The resources dictionary is built anew, but its references find 4 and 5 in the map and point
    // to the existing copies, so the count stays the same.
    const auto again = s.to.clone<cos::dictionary>(s.pageResources(), s.map);
    EXPECT_EQ(s.objectsInTarget(), copied);
    EXPECT_TRUE(*again->objectForKeyPath<cos::stream>({"XObject", "Fm1"}) == *first);
    EXPECT_FALSE(*again == *resources) << "direct objects are copied each time";
}

TEST(DeepClone, StreamsBringTheirDataAndClonedDictionaries)
{
    Session s;
    const auto form = s.to.clone<cos::stream>(s.from.objectById(4), s.map);
    ASSERT_NE(form, nullptr);
    std::ostringstream data;
    form->readRawBytes(data);
    EXPECT_EQ(data.str(), "BT /F1 9 Tf ET");
    // The filter entry has to come along with the data: without it the stored bytes would no
    // longer decode to the text above.
    EXPECT_EQ(form->dictionary()->objectForKey<cos::name>("Filter")->str(), "FlateDecode");
    const auto bbox = form->dictionary()->objectForKey<cos::rect>("BBox");
    EXPECT_EQ(bbox->rectangle(), pdf::RectTemplate<double>(0, 0, 10, 10));
    EXPECT_EQ(CosObjGetDoc(bbox->cosObject()), s.to.cosDoc());
    const auto font = fontOf(*form);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(CosObjGetDoc(font->cosObject()), s.to.cosDoc());
    EXPECT_EQ(s.map.at(7), font->cosId());
}

TEST(DeepClone, NullEntriesAreLeftOutAndNullElementsKept)
{
    Session s;
    const auto resources = s.to.clone<cos::dictionary>(s.pageResources(), s.map);
    // In a dictionary a null value means the same as no entry, so leaving it out loses nothing. In
    // an array it holds a position: dropping it would move Text from index 2 to 1.
    EXPECT_FALSE(resources->hasKey("Unset"));
    const auto procSet = resources->objectForKey<cos::array>("ProcSet");
    ASSERT_EQ(procSet->size(), 3);
    EXPECT_EQ(procSet->getStringAt(1), "Null");
    EXPECT_EQ(procSet->getStringAt(2), "Text");
}

TEST(DeepClone, ReferenceCyclesEnd)
{
    Session s;
    // The page leads to its parent, whose kids lead back to the page.
    const PDPage page = PDDocAcquirePage(s.source, 0);
    // Cloning runs from page 3 to parent 2 and through Kids back to 3. It ends there because 3 is
    // already in the map, which means a copy must be recorded before its entries are followed.
    const auto pageObject = std::make_shared<cos::object>(PDPageGetCosObj(page), true);
    PDPageRelease(page);
    const auto copy = s.to.clone<cos::dictionary>(pageObject, s.map);
    ASSERT_NE(copy, nullptr);
    const auto parent = copy->objectForKey<cos::dictionary>("Parent");
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(CosObjGetID(parent->objectForKey<cos::array>("Kids")->cosObjAt(0)), copy->cosId());
    EXPECT_EQ(s.map.at(3), copy->cosId());
    EXPECT_EQ(s.map.at(2), parent->cosId());
}

TEST(DeepClone, TypedClones)
{
    Session s;
    // A source of another type than the one asked for gives null, not an exception.
    EXPECT_EQ(s.to.clone<cos::array>(s.pageResources(), s.map), nullptr);
    EXPECT_NE(s.to.clone<cos::object>(s.pageResources(), s.map), nullptr);
    EXPECT_EQ(s.to.recursiveClone(nullptr, s.map), nullptr);
    const auto number =
        s.to.clone<cos::number>(std::make_shared<cos::number>(CosNewInteger(s.from.cosDoc(), true, 5), false), s.map);
    EXPECT_TRUE(number->isIndirect());
    EXPECT_EQ(number->integer(), 5);
}

TEST(DeepClone, ChainsDeeperThanAnyRealFileAreRefused)
{
    HostSession host;
    auto objects = mupdf::test::pageTree({"/MediaBox [0 0 10 10]"});
    // With three objects in the page tree the chain starts at 4: objects 4 to 1503 each point to
    // the next, and 1504 ends it.
    const int first = int(objects.size()) + 1;
    for (int i = 0; i < 1500; ++i)
        objects.push_back("<< /Next " + std::to_string(first + i + 1) + " 0 R >>");
    objects.push_back("<< /End true >>");
    cos::document from(PDDocGetCosDoc(acrohost::test::openPdf(mupdf::test::buildPdf(objects))));
    cos::document to(PDDocGetCosDoc(PDDocCreate()));
    cos::document::CloneMap map;
    // The full chain is 1501 objects deep and must throw instead of exhausting the stack.
    EXPECT_THROW(to.recursiveClone(from.objectById(first), map), std::runtime_error);
    // A chain of a few hundred is copied whole, and the document can clone again.
    const auto shorter = to.clone<cos::dictionary>(from.objectById(first + 1200), map);
    ASSERT_NE(shorter, nullptr);
    EXPECT_EQ(map.count(std::uint32_t(first + 1500)), 1u);
}

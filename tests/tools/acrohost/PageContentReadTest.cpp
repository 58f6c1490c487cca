/*
 * Reads page content from small PDFs built in memory and checks the element tree a plugin sees
 * through the PDE calls. Each test starts a HostSession, opens a PDF through FirstPage and
 * acquires its content. Trees are then compared as text from describeContent, while elementAt and
 * boundsOf pick out single elements and their boxes. Broken input, endless form recursion and the
 * lifetime of shared content are covered as well.
 */
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/ContentFixtures.h"
#include "tests/plugin/HostSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

using acrohost::test::describeContent;
using acrohost::test::HostSession;
using acrohost::test::onePage;
using acrohost::test::openPdf;
using acrohost::test::raiseMessage;
using testing::HasSubstr;

namespace {

using Box = std::array<float, 4>; // left, bottom, right, top

// The first page of the PDF with its content acquired.
struct FirstPage
{
    // Opens the PDF and takes page index 0. Each test creates its HostSession first, since these
    // calls go to the host.
    explicit FirstPage(const QByteArray& pdf)
        : page(PDDocAcquirePage(openPdf(pdf), 0))
    {
    }

    // Each call counts as one more acquisition, to be matched by one PDPageReleasePDEContent. The
    // sharing test depends on that count.
    PDEContent content() { return PDPageAcquirePDEContent(page, gExtensionID); }

    PDPage page;
};

// Converts fixed-point edges to floats and puts bottom before top, the order a Box literal uses.
// Whole numbers convert exactly, so the tests can compare with ==.
Box boundsOf(PDEElement element)
{
    ASFixedRect box;
    PDEElementGetBBox(element, &box);
    return {ASFixedToFloat(box.left), ASFixedToFloat(box.bottom), ASFixedToFloat(box.right), ASFixedToFloat(box.top)};
}

PDEImageAttrs attributesOf(PDEImage image)
{
    PDEImageAttrs attrs;
    PDEImageGetAttrs(image, &attrs, sizeof attrs);
    return attrs;
}

// The element at a path of indexes, each step into a group's, container's or clip's elements.
PDEElement elementAt(PDEContent content, std::initializer_list<int> indexes)
{
    // Starts at the content itself, so an empty path returns the content. For {2, 0} the walk
    // takes element 2, then element 0 within it. Forms are not entered: a caller gets their
    // content from PDEFormGetContent and releases it.
    PDEObject current = content;
    for (const int index : indexes) {
        switch (PDEObjectGetType(current)) {
        case kPDEGroup:
            current = PDEGroupGetContent(current);
            break;
        case kPDEContainer:
            current = PDEContainerGetContent(current);
            break;
        default:
            break;
        }
        // The type is asked again because the switch may have replaced a group or container by its
        // content. A clip has no such content and is indexed directly.
        current =
            PDEObjectGetType(current) == kPDEClip ? PDEClipGetElem(current, index) : PDEContentGetElem(current, index);
    }
    return current;
}

// A form that draws a square and whatever the name Fm1 stands for.
std::string formDrawingFm1(const std::string& entries)
{
    // The entries go into the form's dictionary, so the caller decides whether the form has its
    // own /Resources or must find Fm1 in inherited ones.
    return mupdf::test::streamObject("/Type /XObject /Subtype /Form /BBox [0 0 10 10] " + entries,
                                     "0 0 5 5 re f /Fm1 Do");
}

} // namespace

TEST(PageContentReading, EveryKindOfDrawingBecomesItsElement)
{
    HostSession session;
    FirstPage page(acrohost::test::everyKindOfDrawing());
    EXPECT_EQ(describeContent(page.content()), acrohost::test::everyKindOfDrawingTree);
}

TEST(PageContentReading, ImagesKnowTheirSamplesAndTheirBoxInTheirContent)
{
    HostSession session;
    FirstPage page(acrohost::test::everyKindOfDrawing());
    const PDEContent content = page.content();

    const PDEImage external = elementAt(content, {2, 0});
    // The box is 20 by 10 although the image has 2 by 2 samples: placement and sample counts are
    // independent.
    EXPECT_EQ(boundsOf(external), (Box{100, 20, 120, 30}));
    const PDEImageAttrs attrs = attributesOf(external);
    EXPECT_EQ(attrs.flags, kPDEImageExternal);
    EXPECT_EQ(attrs.width, 2);
    EXPECT_EQ(attrs.height, 2);
    EXPECT_EQ(attrs.bitsPerComponent, 8);

    const PDEImage inlined = elementAt(content, {5, 0});
    EXPECT_EQ(boundsOf(inlined), (Box{150, 10, 190, 30}));
    // An inline image must not carry the external flag, nor any other.
    EXPECT_EQ(attributesOf(inlined).flags, 0u);
    EXPECT_EQ(attributesOf(inlined).width, 2);
    EXPECT_EQ(attributesOf(inlined).height, 1);

    // Inside the second form: the box in that form's space, not the page's.
    const PDEForm outer = elementAt(content, {4, 0});
    // The inner form is element 1 of the outer form's content. Both contents are released at the
    // end, the inner one first.
    const PDEContent outerContent = PDEFormGetContent(outer);
    const PDEContent innerContent = PDEFormGetContent(PDEContentGetElem(outerContent, 1));
    EXPECT_EQ(boundsOf(elementAt(innerContent, {1, 0})), (Box{60, 0, 90, 30}));
    EXPECT_EQ(boundsOf(outer), (Box{100, 100, 150, 150})) << "the form's box on the page";
    PDERelease(innerContent);
    PDERelease(outerContent);
}

TEST(PageContentReading, PathsAndClipsKeepTheirSegments)
{
    HostSession session;
    FirstPage page(acrohost::test::everyKindOfDrawing());
    const PDEContent content = page.content();
    EXPECT_EQ(boundsOf(elementAt(content, {0, 0})), (Box{10, 10, 60, 40}));
    EXPECT_EQ(boundsOf(elementAt(content, {1, 0})), (Box{10, 100, 150, 150}));
    EXPECT_EQ(boundsOf(elementAt(content, {3, 0, 0, 0})), (Box{5, 50, 65, 80})) << "the clip's path";
    // This element exists, but it is of a kind without a box, so asking for one must raise.
    EXPECT_THAT(raiseMessage([&] { boundsOf(elementAt(content, {3, 0, 1})); }), HasSubstr("images, paths and forms"));
}

// A form met again on its own path draws nothing: the walk through forms ends.
TEST(PageContentReading, FormsThatDrawThemselvesEnd)
{
    HostSession session;
    // The objects given to onePage are numbered from 4: the page's stream is object 4, and the
    // forms are 5 and 6.
    const std::string page = "/MediaBox [0 0 10 10] /Contents 4 0 R /Resources << /XObject << /Fm1 5 0 R >> >>";
    const struct
    {
        std::vector<std::string> objects;
        std::string tree;
    } cases[] = {
        {{mupdf::test::streamObject("", "/Fm1 Do"), formDrawingFm1("/Resources << /XObject << /Fm1 5 0 R >> >>")},
         "form(path form())"},
        // Through a second form, which draws the first with the resources it inherits.
        {{mupdf::test::streamObject("", "/Fm1 Do"), formDrawingFm1("/Resources << /XObject << /Fm1 6 0 R >> >>"),
          formDrawingFm1("")},
         "form(path form(path form()))"},
        {{mupdf::test::streamObject("", "/Fm1 Do"), formDrawingFm1("")}, "form(path form())"},
    };
    // In the first and last case the page draws object 5, whose square gives the path. Its own Fm1
    // is object 5 again, already being walked, so it appears as an empty form().
    for (const auto& c : cases) {
        FirstPage first(onePage(page, c.objects));
        EXPECT_EQ(describeContent(first.content()), c.tree);
    }
}

TEST(PageContentReading, ContentsAsArraysWithInheritedResourcesOrNone)
{
    HostSession session;
    // The first case opens q in one stream and closes it in the next, so the array must be read as
    // one run of operators. Its image is named only in the page tree's resources, and BT ET counts
    // as text although it shows nothing. A page without contents, an empty stream and a dictionary
    // that is no stream all give an empty tree.
    const struct
    {
        QByteArray pdf;
        std::string tree;
    } cases[] = {
        {mupdf::test::buildPdf([] {
             auto objects = mupdf::test::pageTree({"/MediaBox [0 0 10 10] /Contents [4 0 R 5 0 R]"},
                                                  "/Resources << /XObject << /Im1 6 0 R >> >>");
             objects.push_back(mupdf::test::streamObject("", "q 1 0 0 1 0 0 cm"));
             objects.push_back(mupdf::test::flateStreamObject("", "/Im1 Do Q BT ET"));
             objects.push_back(mupdf::test::streamObject(
                 "/Type /XObject /Subtype /Image /Width 1 /Height 1 /ColorSpace /DeviceGray /BitsPerComponent 8",
                 QByteArray(1, '\0')));
             return objects;
         }()),
         "group(image) text"},
        {onePage("/MediaBox [0 0 10 10]"), ""},
        {onePage("/MediaBox [0 0 10 10] /Contents 4 0 R", {mupdf::test::streamObject("", "")}), ""},
        {onePage("/MediaBox [0 0 10 10] /Contents 4 0 R", {"<< /Not /AStream >>"}), ""},
    };
    for (const auto& c : cases) {
        FirstPage first(c.pdf);
        EXPECT_EQ(describeContent(first.content()), c.tree);
    }
}

TEST(PageContentReading, DamagedOperatorsAreSkippedAndDeepNestingFlattens)
{
    HostSession session;
    const std::string image = mupdf::test::streamObject(
        "/Type /XObject /Subtype /Image /Width 1 /Height 1 /ColorSpace /DeviceGray /BitsPerComponent 8",
        QByteArray(1, '\0'));
    const std::string resources = "/MediaBox [0 0 10 10] /Contents 4 0 R /Resources << /XObject << /Im1 5 0 R >> >>";

    // Mixes a stray operand, Q and EMC with nothing open, an unknown XObject name and an unknown
    // operator. The path begun by m and painted by f survives, as does the image after it.
    FirstPage garbled(
        onePage(resources, {mupdf::test::streamObject("", "0 0 m 1 Q Q EMC /Nope Do xyz f /Im1 Do"), image}));
    EXPECT_EQ(describeContent(garbled.content()), "path image");

    std::string deep;
    // None of these q operators is closed by a Q.
    for (int i = 0; i < 600; ++i)
        deep += "q ";
    FirstPage nested(
        onePage(resources, {mupdf::test::streamObject("", QByteArray::fromStdString(deep + "/Im1 Do")), image}));
    const PDEContent content = nested.content();
    PDEObject innermost = content;
    int groups = 0;
    // Descends while a content holds exactly one element and that element is a group. The count is
    // checked first, so element 0 is only asked for where it exists.
    while (PDEContentGetNumElems(innermost) == 1 && PDEObjectGetType(PDEContentGetElem(innermost, 0)) == kPDEGroup) {
        innermost = PDEGroupGetContent(PDEContentGetElem(innermost, 0));
        ++groups;
    }
    // Of the 600 levels, 500 become groups. The other 100 add none, and the image lands in the
    // innermost group.
    EXPECT_EQ(groups, 500);
    EXPECT_EQ(describeContent(innermost), "image") << "nothing lost below the limit";
}

TEST(PageContentReading, PluginsShareThePageContentWhileTheyHoldIt)
{
    HostSession session;
    FirstPage page(acrohost::test::everyKindOfDrawing());
    const PDEContent first = page.content();
    // The same handle comes back, but this is a second acquisition and needs a release of its own.
    EXPECT_EQ(page.content(), first);
    const PDEElement element = PDEContentGetElem(first, 0);
    // One acquisition is left, so the element taken from the content is still valid.
    PDPageReleasePDEContent(page.page, gExtensionID);
    EXPECT_EQ(PDEObjectGetType(element), kPDEGroup);
    // The last release ends the content and its elements. The old handle is then reported as
    // unknown, and a further release raises.
    PDPageReleasePDEContent(page.page, gExtensionID);
    EXPECT_THAT(raiseMessage([&] { PDEObjectGetType(element); }), HasSubstr("Unknown page-content object."));
    EXPECT_THAT(raiseMessage([&] { PDPageReleasePDEContent(page.page, gExtensionID); }), HasSubstr("not acquired"));
    EXPECT_NE(page.content(), first) << "read anew";
}

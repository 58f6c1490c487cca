/*
 * Writes page content back to PDF as form XObjects and compares the operators and resources that
 * result. Content comes either from a page's Cos objects or from PDEContentCreate, and paths built
 * by the Session helpers are added to it. Session::write passes it to PDEContentToCosObj, and
 * decodedStream gives the operators as text. The tests also check when stream bytes are kept, how
 * numbers are formatted, who holds an element, and which calls raise.
 */
#include "plugin/AcrobatAPI/DebugStrings.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/ContentFixtures.h"
#include "tests/plugin/HostSession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

using acrohost::test::decodedStream;
using acrohost::test::describeContent;
using acrohost::test::HostSession;
using acrohost::test::onePage;
using acrohost::test::openPdf;
using acrohost::test::raiseMessage;
using testing::HasSubstr;

namespace {

// A page whose content is two streams, with indirect resources (object 6)
// that name a colour space CS0 and a Separation array (object 7).
QByteArray twoStreamPage()
{
    // The q of the first stream is closed only in the second, so neither is complete alone. One is
    // compressed and the other is not, which makes reading handle both.
    return onePage("/MediaBox [0 0 100 100] /Contents [4 0 R 5 0 R] /Resources 6 0 R",
                   {mupdf::test::flateStreamObject("", "q 1 0 0 rg"), mupdf::test::streamObject("", "0 0 10 10 re f Q"),
                    "<< /ColorSpace << /CS0 /DeviceGray >> >>",
                    "[/Separation /Gold /DeviceCMYK << /FunctionType 2 /Domain [0 1] /C0 [0 0 0 0] /C1 [0 0.2 1 0] "
                    "/N 1 >>]"});
}

// Gives a value as short text: a name without its slash, "Array" for an array and "Null" for a
// missing key, which lets tests check that an entry is absent.
std::string entry(CosObj dictionary, const char* key)
{
    return acrobat::debug::CosAsString(CosDictGetKeyString(dictionary, key));
}

std::vector<float> numbers(CosObj array)
{
    std::vector<float> values;
    for (ASTArraySize i = 0; i < CosArrayLength(array); ++i)
        values.push_back(CosFloatValue(CosArrayGet(array, i)));
    return values;
}

// Holds a running host and one open document with its first page. Members are initialised in the
// order they are declared, so the host must stay first, and document must come before page and
// cosDoc, which are derived from it.
struct Session
{
    explicit Session(const QByteArray& pdf = twoStreamPage())
        : document(openPdf(pdf))
    {
    }

    HostSession host;
    PDDoc document;
    PDPage page = PDDocAcquirePage(document, 0);
    CosDoc cosDoc = PDDocGetCosDoc(document);

    PDEContent readPage() { return readPage(page); }

    // Builds a content straight from the page's Contents and Resources objects, without acquiring
    // the page's shared content. The parameter hides the member of the same name, so other pages
    // can be read too.
    PDEContent readPage(PDPage page)
    {
        const CosObj contents = CosDictGetKeyString(PDPageGetCosObj(page), "Contents");
        const CosObj resources = PDPageGetCosResources(page);
        return PDEContentCreateFromCosObj(&contents, &resources);
    }

    // Returns the form stream first and its resources second. Without a target the form goes into
    // the session's own document.
    std::pair<CosObj, CosObj> write(PDEContent content, CosDoc into = nullptr)
    {
        PDEContentAttrs attrs{};
        attrs.formType = 1;
        // The rectangle is given as left, top, right, bottom, while the PDF array runs left,
        // bottom, right, top. It is therefore written as [10 20 110 220].
        attrs.bbox = {FloatToASFixed(10), FloatToASFixed(220), FloatToASFixed(110), FloatToASFixed(20)};
        std::pair<CosObj, CosObj> written;
        PDEContentToCosObj(content, kPDEContentToForm, &attrs, sizeof attrs, into ? into : cosDoc, nullptr,
                           &written.first, &written.second);
        return written;
    }

    // A stroked red line with a dash, two points wide.
    PDEPath dashedLine()
    {
        // The caller owns the returned path and must release it, even after adding it to a
        // content.
        const PDEPath path = PDEPathCreate();
        PDEPathSetPaintOp(path, kPDEStroke);
        PDEPathAddSegment(path, kPDEMoveTo, FloatToASFixed(10), FloatToASFixed(10), 0, 0, 0, 0);
        PDEPathAddSegment(path, kPDELineTo, FloatToASFixed(20), FloatToASFixed(20.5), 0, 0, 0, 0);
        PDEGraphicState state{};
        // The flags name the fields that count. The rest of the zeroed state, such as the fill
        // colour, produces no operators.
        state.wasSetFlags = kPDEStrokeCSpaceWasSet | kPDEStrokeCValueWasSet | kPDELineWidthWasSet | kPDEDashWasSet;
        state.strokeColorSpec.space = PDEColorSpaceCreateFromName(ASAtomFromString("DeviceRGB"));
        // Only the first component is set; the zeroed others make it red, written as 1 0 0 SC.
        state.strokeColorSpec.value.color[0] = fixedOne;
        state.lineWidth = FloatToASFixed(2);
        // Phase 0.5, then the number of lengths, then the lengths 3 and 1: written as [3 1] 0.5 d.
        state.dash = {FloatToASFixed(0.5), 2, {FloatToASFixed(3), FloatToASFixed(1)}};
        PDEElementSetGState(path, &state, sizeof state);
        // Gives up only the reference made here. The path still writes its colour space later.
        PDERelease(state.strokeColorSpec.space);
        return path;
    }

    // A square filled with half the Gold separation.
    PDEPath goldSquare()
    {
        const PDEPath path = PDEPathCreate();
        PDEPathSetPaintOp(path, kPDEFill);
        // Path data is one flat array: a segment code followed by its operands, here x, y, width
        // and height. The size is passed in bytes, not in entries.
        const ASInt32 data[] = {kPDERect, 0, 0, FloatToASFixed(5), FloatToASFixed(5)};
        PDEPathSetData(path, data, sizeof data);
        PDEGraphicState state{};
        state.wasSetFlags = kPDEFillCSpaceWasSet | kPDEFillCValueWasSet;
        // Object 7 is the Separation array of twoStreamPage, so this helper needs a session opened
        // on that document.
        const CosObj gold = CosDocGetObjByID(cosDoc, 7);
        state.fillColorSpec.space = PDEColorSpaceCreateFromCosObj(&gold);
        state.fillColorSpec.value.color[0] = fixedOne / 2;
        PDEElementSetGState(path, &state, sizeof state);
        PDERelease(state.fillColorSpec.space);
        return path;
    }
};

// The q and Q around each path keep its width, dash and colour from reaching the next element.
const std::string dashedLineOperators = "q\n2 w\n[3 1] 0.5 d\n/DeviceRGB CS\n1 0 0 SC\n10 10 m\n20 20.5 l\nS\nQ\n";

// The resource name is a parameter because it depends on which names the content's resources
// already use.
std::string goldSquareOperators(const char* name)
{
    return std::string("q\n/") + name + " cs\n0.5 sc\n0 0 5 5 re\nf\nQ\n";
}

} // namespace

TEST(PageContentWriting, AContentAsReadKeepsItsOperatorsAndResources)
{
    Session s;
    const auto [form, resources] = s.write(s.readPage());
    // The two streams are joined with a line break after each, and the operators are otherwise
    // unchanged.
    EXPECT_EQ(decodedStream(form), "q 1 0 0 rg\n0 0 10 10 re f Q\n");
    EXPECT_TRUE(CosObjEqual(resources, PDPageGetCosResources(s.page)));
    const CosObj dictionary = CosStreamDict(form);
    EXPECT_EQ(entry(dictionary, "Type"), "XObject");
    EXPECT_EQ(entry(dictionary, "Subtype"), "Form");
    EXPECT_EQ(entry(dictionary, "FormType"), "1");
    EXPECT_EQ(numbers(CosDictGetKeyString(dictionary, "BBox")), (std::vector<float>{10, 20, 110, 220}));
    EXPECT_EQ(entry(dictionary, "Filter"), "FlateDecode");
    EXPECT_EQ(entry(dictionary, "Matrix"), "Null");
    EXPECT_EQ(entry(dictionary, "Resources"), "Null") << "left to the caller";
}

// Compressing again would make the first page's stream smaller: the form
// keeps its bytes all the same. Data not compressed is compressed anew.
TEST(PageContentWriting, AFormKeepsTheBytesOfAFlateStream)
{
    const QByteArray operators = QByteArray("0 0 10 10 re f\n").repeated(40);
    // qCompress puts a four-byte length before the zlib data, which a PDF stream must not contain.
    // Level 0 stores without compressing, so the result is slightly longer than the 600 bytes of
    // operators.
    const QByteArray stored = qCompress(operators, 0).mid(4);
    auto objects =
        mupdf::test::pageTree({"/MediaBox [0 0 100 100] /Contents 5 0 R", "/MediaBox [0 0 100 100] /Contents 6 0 R"});
    objects.push_back(mupdf::test::streamObject("/Filter /FlateDecode", stored));
    objects.push_back(mupdf::test::streamObject("", operators));
    Session s(mupdf::test::buildPdf(objects));

    const CosObj kept = s.write(s.readPage(PDDocAcquirePage(s.document, 0))).first;
    // An equal length shows that the stored bytes were taken over, since compressing them again
    // would shrink them.
    EXPECT_EQ(CosStreamLength(kept), stored.size());
    const CosObj compressed = s.write(s.readPage(PDDocAcquirePage(s.document, 1))).first;
    // The plain stream has 600 bytes, so the form must come out below 150.
    EXPECT_LT(CosStreamLength(compressed), operators.size() / 4);
    for (const CosObj form : {kept, compressed}) {
        EXPECT_EQ(decodedStream(form), operators.toStdString());
        EXPECT_EQ(entry(CosStreamDict(form), "Filter"), "FlateDecode");
    }
}

TEST(PageContentWriting, AddedPathsAreWrittenFromTheirRecords)
{
    Session s;
    const PDEContent fresh = PDEContentCreate();
    const PDEContent read = s.readPage();
    for (const PDEContent content : {fresh, read}) {
        // The helpers run again for each content, so the two contents never share a path. After
        // the release, only the content holds it.
        for (const PDEPath path : {s.dashedLine(), s.goldSquare()}) {
            PDEContentAddElem(content, kPDEAfterLast, path);
            PDERelease(path);
        }
    }
    // The page's own drawing is one group, and the two added paths make three.
    EXPECT_EQ(PDEContentGetNumElems(read), 3);

    const auto [freshForm, freshResources] = s.write(fresh);
    // DeviceRGB is written by its own name and takes no resource entry, which leaves CS0 free for
    // the Gold space.
    EXPECT_EQ(decodedStream(freshForm), dashedLineOperators + goldSquareOperators("CS0"));
    EXPECT_EQ(entry(CosDictGetKeyString(freshResources, "ColorSpace"), "CS0"), "Array");

    const auto [readForm, readResources] = s.write(read);
    // The operators as read come first, inside an extra q and Q so that their state cannot affect
    // the added paths. The empty line arises because that text already ends in a line break.
    EXPECT_EQ(decodedStream(readForm),
              "q\nq 1 0 0 rg\n0 0 10 10 re f Q\n\nQ\n" + dashedLineOperators + goldSquareOperators("CS1"))
        << "the name CS0 is taken";
    const CosObj spaces = CosDictGetKeyString(readResources, "ColorSpace");
    EXPECT_EQ(entry(spaces, "CS0"), "DeviceGray") << "the read resources stay";
    EXPECT_TRUE(CosObjEqual(CosDictGetKeyString(spaces, "CS1"), CosDocGetObjByID(s.cosDoc, 7)));
    EXPECT_EQ(entry(CosDictGetKeyString(PDPageGetCosResources(s.page), "ColorSpace"), "CS1"), "Null")
        << "the page's own resources are not changed";
}

// Whole numbers at both ends of the fixed-point range and fractions next to
// them: each written as its shortest decimal.
TEST(PageContentWriting, NumbersAreWrittenAsTheirShortestDecimals)
{
    Session s;
    const PDEContent content = PDEContentCreate();
    const PDEPath path = PDEPathCreate();
    PDEPathSetPaintOp(path, kPDEStroke);
    // 32767 is the largest whole number that 16.16 fixed point can hold.
    PDEPathAddSegment(path, kPDEMoveTo, FloatToASFixed(-7), FloatToASFixed(32767), 0, 0, 0, 0);
    // 0x80000000 is the bit pattern of -32768, the lowest fixed-point value.
    PDEPathAddSegment(path, kPDELineTo, FloatToASFixed(-0.25), ASFixed(0x80000000), 0, 0, 0, 0);
    // 1/65536 is the smallest step above zero. It must be written in plain digits, because PDF
    // numbers have no exponent form.
    PDEPathAddSegment(path, kPDELineTo, FloatToASFixed(-1.5), FloatToASFixed(1.0 / 65536), 0, 0, 0, 0);
    PDEContentAddElem(content, kPDEAfterLast, path);
    PDERelease(path);
    // No graphic state was set on the path, so only its segments and the paint operator stand
    // between q and Q.
    EXPECT_EQ(decodedStream(s.write(content).first), "q\n-7 32767 m\n-0.25 -32768 l\n-1.5 0.000015258789 l\nS\nQ\n");
}

TEST(PageContentWriting, ElementsStayWhileAContentHoldsThem)
{
    Session s;
    const PDEContent content = PDEContentCreate();
    const PDEPath path = s.dashedLine();
    // Inserting at the front is allowed here because this content was created empty; the same call
    // raises on a content that was read.
    PDEContentAddElem(content, kPDEBeforeFirst, path);
    PDERelease(path);
    EXPECT_EQ(PDEObjectGetType(PDEContentGetElem(content, 0)), kPDEPath);
    // The content was the last holder, so releasing it ends the path too and makes its handle
    // unknown.
    PDERelease(content);
    EXPECT_THAT(raiseMessage([&] { PDEObjectGetType(path); }), HasSubstr("Unknown page-content object."));
}

TEST(PageContentWriting, WhatTheHostCannotDoRaises)
{
    Session s;
    const PDEContent read = s.readPage();
    const PDEPath path = s.dashedLine();
    const PDDoc other = PDDocCreate();
    const CosObj integer = CosNewInteger(s.cosDoc, false, 3);
    PDEGraphicState state{};
    const PDEContent withReadElement = PDEContentCreate();
    const PDEContent page = PDPageAcquirePDEContent(
        PDDocAcquirePage(openPdf(acrohost::test::everyKindOfDrawing(), "drawing.pdf"), 0), gExtensionID);
    // Takes an element out of the container in a page that was read, rather than a path built from
    // records. Adding it succeeds; only writing it raises.
    PDEContentAddElem(withReadElement, kPDEAfterLast,
                      PDEContentGetElem(PDEContainerGetContent(PDEContentGetElem(page, 3)), 0));
    // Pairs each call with a part of the message it must raise. The cases share the same content
    // and path, so a failed call must leave both as they were.
    const struct
    {
        std::function<void()> call;
        const char* text;
    } cases[] = {
        {[&] { PDEContentAddElem(read, kPDEBeforeFirst, path); }, "only after those a content was read with"},
        {[&] { PDEContentAddElem(read, 0, read); }, "not an element"},
        {[&] { s.write(read, PDDocGetCosDoc(other)); }, "resources belong to another document"},
        {[&] { s.write(withReadElement); }, "cannot write this element"},
        {[&] {
             // Asks for 1 in place of kPDEContentToForm, the one target accepted here.
             PDEContentAttrs attrs{};
             CosObj a, b;
             PDEContentToCosObj(read, 1, &attrs, sizeof attrs, s.cosDoc, nullptr, &a, &b);
         },
         "only as a form"},
        {[&] { PDEElementSetGState(path, &state, 100); }, "232 bytes"},
        {[&] {
             PDEGraphicState dashed{};
             dashed.wasSetFlags = kPDEDashWasSet;
             // One more than the 11 lengths a dash may have. The flag must be set for the dash to
             // count.
             dashed.dash.dashLen = 12;
             PDEElementSetGState(path, &dashed, sizeof dashed);
         },
         "at most 11 lengths"},
        {[&] {
             const ASInt32 data[] = {9, 0, 0};
             PDEPathSetData(path, data, sizeof data);
         },
         "Unknown path segment 9."},
        {[&] {
             // A line needs both x and y, but the data stops after x.
             const ASInt32 data[] = {kPDELineTo, 0};
             PDEPathSetData(path, data, sizeof data);
         },
         "ends inside a segment"},
        {[&] { PDEPathSetPaintOp(path, 8); }, "Unknown paint operation 8."},
        {[&] { PDEColorSpaceCreateFromName(ASAtomFromString("Pattern")); }, "Unknown device colour space Pattern."},
        {[&] { PDEColorSpaceCreateFromCosObj(&integer); }, "a name or an array"},
        {[&] {
             // The path is a valid object of the wrong kind, so this checks the type and not the
             // handle.
             PDEImageAttrs attrs;
             PDEImageGetAttrs(path, &attrs, sizeof attrs);
         },
         "not an image"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(raiseMessage(c.call), HasSubstr(c.text));
    // Still the single group from the page: neither rejected PDEContentAddElem call left anything
    // behind.
    EXPECT_EQ(describeContent(read), "group(path)") << "nothing was added";
}

/*
 * Checks that edited page content stays in memory until something needs it, and that it is then
 * written correctly. NewPage builds a document with one page, commits content to it and looks at
 * the document underneath, while ImageRequest holds a full set of arguments for making an image.
 * The tests follow an edit from acquiring the content through adding elements and setting it back
 * to the stream that saving or reading produces. Others cover forms, images, graphic states,
 * optional-content states and the calls that must raise.
 */
#include "PDF/MuPDF/Guarded.h"
#include "plugin/AcrobatAPI/DebugStrings.h"
#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/OutputReading.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "tests/plugin/HostSession.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/document/DocumentWrite.h"
#include "tools/acrohost/document/Documents.h"

#include <mupdf/pdf.h>

#include <QDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using acrohost::test::decodedStream;
using acrohost::test::HostSession;
using acrohost::test::raiseMessage;
using testing::HasSubstr;

namespace {

ASFixed fx(double value)
{
    return FloatToASFixed(value);
}

// Gives the debug text of a dictionary value, so names, numbers and booleans can all be compared
// as strings.
std::string entry(CosObj dictionary, const char* key)
{
    return acrobat::debug::CosAsString(CosDictGetKeyString(dictionary, key));
}

// A 100 x 100 page of a new document.
struct NewPage
{
    // The members are initialised in the order they are declared, and the page and the Cos
    // document both need the document before them.
    PDDoc document = PDDocCreate();
    // The rectangle is given as left, top, right, bottom, so 100 stands in the second and third
    // place.
    PDPage page = PDDocCreatePage(document, PDBeforeFirstPage, {0, fx(100), fx(100), 0});
    CosDoc cosDoc = PDDocGetCosDoc(document);

    // Whether the page's dictionary holds contents, as it stands in the document.
    bool hasContentsWritten() const
    {
        // Looks at the object behind the page handle directly. Going through PDPageGetCosObj would
        // write the pending edit and make the answer true each time.
        pdf_obj* dictionary = acrohost::hostState().pages.get(page).object.get();
        return mupdf::guarded(
            [&](fz_context* ctx) { return pdf_dict_get(ctx, dictionary, PDF_NAME(Contents)) != nullptr; });
    }

    // The length of the cross-reference table, which grows when a new object is made; comparing
    // two readings shows whether a commit created a stream.
    int objectCount() const
    {
        pdf_document* pdf = acrohost::documentOf(document).pdf();
        return mupdf::guarded([&](fz_context* ctx) { return pdf_xref_len(ctx, pdf); });
    }

    // Adds a filled unit square at (x, 0) and commits the content.
    void addSquare(double x)
    {
        // The order is acquire, change, set, release. Setting content that is not acquired raises,
        // so the release has to come last.
        const PDEContent content = PDPageAcquirePDEContent(page, gExtensionID);
        const PDEPath path = PDEPathCreate();
        PDEPathSetPaintOp(path, kPDEFill);
        // Path data is a flat list of operators, each followed by its operands; a rectangle takes
        // x, y, width and height. The size passed on is in bytes, not in entries.
        const ASInt32 data[] = {kPDERect, fx(x), 0, fx(1), fx(1)};
        PDEPathSetData(path, data, sizeof data);
        PDEContentAddElem(content, kPDEAfterLast, path);
        // The content keeps the path it was given, so the local reference can go before the
        // commit.
        PDERelease(path);
        PDPageSetPDEContent(page, gExtensionID);
        PDPageReleasePDEContent(page, gExtensionID);
    }

    // Reading the page dictionary writes a pending edit first, so this can change the document.
    // Check hasContentsWritten before calling it.
    CosObj contents() { return CosDictGetKeyString(PDPageGetCosObj(page), "Contents"); }

    std::string saved(const char* name)
    {
        const std::string path = QDir::temp().filePath(name).toStdString();
        acrohost::writeDocument(document, path);
        return path;
    }
};

// The operators expected for one square of addSquare: x = 3 gives "q\n3 0 1 1 re\nf\nQ\n".
std::string squareOperators(int x)
{
    return "q\n" + std::to_string(x) + " 0 1 1 re\nf\nQ\n";
}

// A form XObject of the document that draws nothing, bounded by 0 0 10 10.
CosObj emptyForm(CosDoc document)
{
    const PDEContent content = PDEContentCreate();
    PDEContentAttrs attrs{};
    attrs.formType = 1;
    // The sides are left, top, right, bottom: 0, 10, 10, 0 is a square of ten units with its lower
    // left corner at the origin.
    attrs.bbox = {0, fx(10), fx(10), 0};
    CosObj form{0};
    CosObj resources{0};
    // The resources come back separately from the stream, so they are put into the form's
    // dictionary below.
    PDEContentToCosObj(content, kPDEContentToForm, &attrs, sizeof attrs, document, nullptr, &form, &resources);
    PDERelease(content);
    CosDictPutKeyString(CosStreamDict(form), "Resources", resources);
    return form;
}

// A valid set of image arguments that a test can alter before calling create. The members are
// public so that one of them can be spoiled while the others stay right.
struct ImageRequest
{
    PDEImageAttrs attrs{kPDEImageExternal, 0, 0, 8, {}, 0};
    // Scales the unit square of an image to 50 x 50 and moves it to (10, 20).
    ASFixedMatrix matrix{fx(50), 0, 0, fx(50), fx(10), fx(20)};
    PDEColorSpace rgb = PDEColorSpaceCreateFromName(ASAtomFromString("DeviceRGB"));
    CosObj parameters;
    // One filter, whose two Cos objects start out null; the constructor fills in its parameters
    // once they exist.
    PDEFilterArray filters{1, {{CosObj{0}, CosObj{0}, ASAtomFromString("DCTDecode")}}};
    std::vector<ASUns8> samples;

    ImageRequest(CosDoc document, int width, int height, float qFactor)
        : parameters(CosNewDict(document, false, 5))
    {
        attrs.width = width;
        attrs.height = height;
        // QFactor controls the JPEG compression: the smaller it is, the more of the image is kept
        // and the longer the stream becomes.
        CosDictPutKeyString(parameters, "QFactor", CosNewFloat(document, false, qFactor));
        filters.spec[0].decodeParms = parameters;
        // A gradient with some noise, so the quality shows in the size.
        for (int i = 0; i < width * height; ++i)
            samples.insert(samples.end(), {ASUns8(i * 7 % 256), ASUns8(i * 13 % 251), ASUns8((i * i) % 253)});
    }

    PDEImage create() const
    {
        // The sample count goes in as it is, so a test that shortens or lengthens samples reaches
        // the host's own length check.
        return PDEImageCreate(&attrs, sizeof attrs, &matrix, 0, rgb, nullptr, &filters, nullptr, samples.data(),
                              ASUns32(samples.size()));
    }
};

} // namespace

// A hundred commits write nothing; saving writes the content once, and a
// later save rewrites the same stream.
TEST(EditedPageContent, IsWrittenWhenTheDocumentIsSaved)
{
    HostSession host;
    NewPage p;
    // Taken before the first edit, as the number to compare with after a hundred commits.
    const int objects = p.objectCount();
    for (int x = 0; x < 100; ++x)
        p.addSquare(x);
    // This comes before any call that reads the page, since reading would itself write the
    // content.
    EXPECT_FALSE(p.hasContentsWritten());
    EXPECT_EQ(p.objectCount(), objects) << "no stream per commit";

    const PDEContent held = PDPageAcquirePDEContent(p.page, gExtensionID);
    EXPECT_EQ(PDEContentGetNumElems(held), 100) << "the edited content is handed out again";
    PDPageReleasePDEContent(p.page, gExtensionID);

    p.saved("edited-once.pdf");
    EXPECT_TRUE(p.hasContentsWritten());
    const CosObj first = p.contents();
    // The squares for 0 and 1 have texts of equal length, so twice the first length covers just
    // these two. Their order shows that elements are written in the order they were added.
    EXPECT_EQ(decodedStream(first).substr(0, 2 * squareOperators(0).size()), squareOperators(0) + squareOperators(1));
    EXPECT_EQ(entry(CosStreamDict(first), "Filter"), "FlateDecode");

    // An edit after a save makes the written stream out of date, so the next save has to write
    // again.
    p.addSquare(100);
    const std::string path = p.saved("edited-twice.pdf");
    // The same object number means the stream was replaced, so repeated saves do not leave old
    // content streams behind.
    EXPECT_EQ(CosObjGetID(p.contents()), CosObjGetID(first)) << "rewritten in place";
    EXPECT_THAT(decodedStream(p.contents()), testing::EndsWith(squareOperators(99) + squareOperators(100)));
    // The qpdf tool reads the saved file independently; exit code 0 means it found nothing to
    // complain about.
    EXPECT_EQ(mupdf::test::runTool("qpdf", {"--check", QString::fromStdString(path)}), 0);
}

// Whoever reads the page or its document finds the edit written.
TEST(EditedPageContent, ReadingThePageWritesIt)
{
    HostSession host;
    // Each row names one way of reading and runs it on a page with a pending edit. A new call that
    // reads a page or its document belongs here as well.
    const struct
    {
        const char* reading;
        std::function<void(NewPage&)> read;
    } cases[] = {
        {"page dictionary", [](NewPage& p) { PDPageGetCosObj(p.page); }},
        {"page resources", [](NewPage& p) { PDPageGetCosResources(p.page); }},
        {"every object",
         [](NewPage& p) {
             // Returning true keeps the enumeration going through the remaining objects.
             CosDocEnumIndirect(
                 p.cosDoc, [](CosObj, CosObj, void*) -> ASBool { return true; }, nullptr);
         }},
        {"page copy",
         [](NewPage& p) {
             const PDDoc copy = PDDocCreate();
             PDDocInsertPages(copy, PDBeforeFirstPage, p.document, 0, 1, PDInsertAll, nullptr, nullptr, nullptr,
                              nullptr);
             const PDPage copied = PDDocAcquirePage(copy, 0);
             // The copy has to carry the pending square, so the source page must be written before
             // its dictionary is copied.
             EXPECT_EQ(decodedStream(CosDictGetKeyString(PDPageGetCosObj(copied), "Contents")), squareOperators(3));
             PDPageRelease(copied);
             PDDocRelease(copy);
         }},
        {"drawing",
         [](NewPage& p) {
             const ASRealMatrix matrix{1, 0, 0, 1, 0, 0};
             // Again left, top, right, bottom: an area of 8 x 8 units, drawn at one pixel per unit
             // by the identity matrix.
             const ASRealRect destination{0, 8, 8, 0};
             // Called without a buffer, the function returns the number of bytes needed; the
             // second call below draws into a buffer of that size.
             std::vector<char> pixels(std::size_t(
                 PDPageDrawContentsToMemory(p.page, CosObj{0}, ASAtomFromString("DeviceRGB"), 0, false, 8, nullptr, 0,
                                            nullptr, &matrix, &destination, nullptr, nullptr, 0, nullptr)));
             PDPageDrawContentsToMemory(p.page, CosObj{0}, ASAtomFromString("DeviceRGB"), 0, false, 8, nullptr, 0,
                                        nullptr, &matrix, &destination, nullptr, pixels.data(), ASUns32(pixels.size()),
                                        nullptr);
             // With three bytes per pixel, offset 9 is the red value of the pixel at x = 3. It
             // lies in the first row in memory, which is the bottom of the page. The square has
             // the default colour, black, so the value is 0.
             EXPECT_EQ(pixels[3 * 3], 0) << "the square at x = 3 is drawn on the bottom row";
         }},
    };
    for (const auto& c : cases) {
        // A new page for each row, because once a page has been written it could not show whether
        // the next reading writes it.
        NewPage p;
        p.addSquare(3);
        c.read(p);
        EXPECT_TRUE(p.hasContentsWritten()) << c.reading;
    }
}

TEST(EditedPageContent, GoesWithAnUnsavedDocument)
{
    HostSession host;
    NewPage p;
    p.addSquare(0);
    // Giving up the page must not lose the edit, since the document may still be saved.
    PDPageRelease(p.page);
    EXPECT_EQ(acrohost::hostState().pageContents.size(), 1u) << "kept for the document";
    PDDocRelease(p.document);
    // The content goes when the document does; otherwise the host would keep entries for documents
    // that no longer exist.
    EXPECT_TRUE(acrohost::hostState().pageContents.empty());
    EXPECT_THAT(raiseMessage([&] { PDDocGetNumPages(p.document); }), HasSubstr("Unknown document."));
}

// A placed form with its clip and matrix, an image and an overprinting path.
TEST(EditedPageContent, FormsImagesAndExtendedStatesAreWritten)
{
    HostSession host;
    NewPage p;
    const CosObj formObject = emptyForm(p.cosDoc);
    const CosObj formResources = CosDictGetKeyString(CosStreamDict(formObject), "Resources");
    // A quarter turn anticlockwise, moved by (60.5, 5). The half unit checks that fractions reach
    // the stream.
    const ASDoubleMatrix formMatrix{0, 1, -1, 0, 60.5, 5};
    const PDEForm form = PDEFormCreateFromCosObjEx(&formObject, &formResources, &formMatrix);
    const PDEPath polygon = PDEPathCreate();
    // As a clip the polygon is not painted. Of these flags the even-odd one shows in the result,
    // as "W* n" in place of "W n".
    PDEPathSetPaintOp(polygon, kPDEStroke | kPDEFill | kPDEEoFill);
    // Moves to (1, 2), draws lines to (50, 2) and (50, 40), then closes; closing takes no
    // operands.
    const ASInt32 corners[] = {kPDEMoveTo, fx(1),      fx(2),  kPDELineTo, fx(50),
                               fx(2),      kPDELineTo, fx(50), fx(40),     kPDEClosePath};
    PDEPathSetData(polygon, corners, sizeof corners);
    const PDEClip clip = PDEClipCreate();
    PDEClipAddElem(clip, kPDEBeforeFirst, polygon);
    PDEElementSetClip(form, clip);

    const ImageRequest request(p.cosDoc, 2, 2, 0.15f);
    const PDEImage image = request.create();

    const PDEExtGState overprint = PDEExtGStateCreateNew(p.cosDoc);
    // Set to false on purpose: the entry has to be written out as false, not left away.
    PDEExtGStateSetOPStroke(overprint, false);
    PDEExtGStateSetOPFill(overprint, true);
    PDEExtGStateSetOPM(overprint, 1);
    const PDEPath path = PDEPathCreate();
    PDEPathSetPaintOp(path, kPDEFill);
    // The call has room for three points, but a move uses the first pair only, so the rest are
    // zero.
    PDEPathAddSegment(path, kPDEMoveTo, fx(3), fx(4), 0, 0, 0, 0);
    const ASFixedMatrix pathMatrix{fixedOne, 0, 0, fixedOne, fx(5), fx(6)};
    PDEElementSetMatrix(path, &pathMatrix);
    PDEGraphicState state{};
    // The flags say which fields of the state count. The field is used because its flag is set
    // here.
    state.wasSetFlags = kPDEExtGStateWasSet;
    state.extGState = overprint;
    PDEElementSetGState(path, &state, sizeof state);

    const PDEContent content = PDPageAcquirePDEContent(p.page, gExtensionID);
    // The form is added twice, to check that one element can be placed more than once and still
    // gets a single resource name.
    for (const PDEElement element : {form, image, form, path}) {
        PDEContentAddElem(content, kPDEAfterLast, element);
    }
    // Released before the commit, so the content must hold what it needs, including the clip and
    // its polygon.
    for (const PDEObject object : {form, polygon, clip, image, path, overprint})
        PDERelease(object);
    PDPageSetPDEContent(p.page, gExtensionID);
    PDPageReleasePDEContent(p.page, gExtensionID);

    // The clip comes before the "cm", so its coordinates are those of the page and are not turned
    // with the form. The q and Q around each element keep its clip and matrix from reaching the
    // next one.
    const std::string placed = "q\n1 2 m\n50 2 l\n50 40 l\nh\nW* n\n0 1 -1 0 60.5 5 cm\n/Fm0 Do\nQ\n";
    // The path has its own "cm" and "gs" inside its q and Q, so the overprint setting ends with
    // it.
    EXPECT_EQ(decodedStream(p.contents()),
              placed + "q\n50 0 0 50 10 20 cm\n/Im0 Do\nQ\n" + placed + "q\n1 0 0 1 5 6 cm\n/GS0 gs\n3 4 m\nf\nQ\n");
    const CosObj resources = PDPageGetCosResources(p.page);
    const CosObj xobjects = CosDictGetKeyString(resources, "XObject");
    // The name has to lead to the very form object that was passed in, not to a copy.
    EXPECT_TRUE(CosObjEqual(CosDictGetKeyString(xobjects, "Fm0"), formObject)) << "one name for both placements";
    const CosObj extGState = CosDictGetKeyString(CosDictGetKeyString(resources, "ExtGState"), "GS0");
    EXPECT_EQ(entry(extGState, "Type"), "ExtGState");
    // The key OP is for strokes and op for fills. They differ in case only, so the two are given
    // different values to show a mix-up.
    EXPECT_EQ(entry(extGState, "OP"), "false");
    EXPECT_EQ(entry(extGState, "op"), "true");
    EXPECT_EQ(entry(extGState, "OPM"), "1");
    EXPECT_EQ(mupdf::test::runTool("qpdf", {"--check", QString::fromStdString(p.saved("placed.pdf"))}), 0);
}

// The image XObject exists once the image is made; a lower QFactor keeps more.
TEST(EditedPageContent, ImagesAreStoredAsJpegAtOnce)
{
    HostSession host;
    NewPage p;
    ImageRequest red(p.cosDoc, 2, 1, 0.15f);
    // Replaces the gradient with two red pixels; 2 x 1 pixels of 3 bytes need exactly six samples.
    red.samples = {255, 0, 0, 255, 0, 0};
    const PDEImage image = red.create();
    CosObj stored{0};
    PDEImageGetCosObj(image, &stored);
    // The checks below read the stream's dictionary, so there is no point in going on with another
    // type.
    ASSERT_EQ(CosObjGetType(stored), CosStream);
    EXPECT_TRUE(CosObjIsIndirect(stored));
    const CosObj dictionary = CosStreamDict(stored);
    EXPECT_EQ(entry(dictionary, "Subtype"), "Image");
    EXPECT_EQ(entry(dictionary, "Filter"), "DCTDecode");
    EXPECT_EQ(entry(dictionary, "Width"), "2");
    EXPECT_EQ(entry(dictionary, "Height"), "1");
    EXPECT_EQ(entry(dictionary, "ColorSpace"), "DeviceRGB");
    const std::string decoded = decodedStream(stored);
    // Stops the test before the loop would index past the end of a shorter result.
    ASSERT_EQ(decoded.size(), 6u);
    // The offsets where the two pixels start. JPEG does not keep exact values, so red is only
    // required to be nearly full and green nearly zero.
    for (const int pixel : {0, 3}) {
        EXPECT_GT(ASUns8(decoded[pixel]), 240);
        EXPECT_LT(ASUns8(decoded[pixel + 1]), 16);
    }
    PDERelease(image);

    std::vector<ASTCount> lengths;
    for (const float qFactor : {0.0f, 0.15f, 1.3f}) {
        // The request is a temporary that is gone after this statement, so the image and its
        // stream cannot depend on its samples any longer.
        const PDEImage noisy = ImageRequest(p.cosDoc, 64, 64, qFactor).create();
        PDEImageGetCosObj(noisy, &stored);
        lengths.push_back(CosStreamLength(stored));
        PDERelease(noisy);
    }
    // Three factors in rising order must give strictly falling lengths, which the noise in the
    // samples makes visible.
    EXPECT_GT(lengths[0], lengths[1]);
    EXPECT_GT(lengths[1], lengths[2]);
}

TEST(EditedPageContent, TheOptionalContentContextRecordsStates)
{
    HostSession host;
    // The objects are numbered in the order listed: 3 and 4 are the groups A and B, and 5 is a
    // font that serves as the wrong kind of object below.
    const QByteArray source =
        mupdf::test::buildPdf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [] /Count 0 >>",
                               "<< /Type /OCG /Name (A) >>", "<< /Type /OCG /Name (B) >>", "<< /Type /Font >>"});
    const PDDoc document = acrohost::test::openPdf(source, "groups.pdf");
    const CosDoc cosDoc = PDDocGetCosDoc(document);
    const PDOCG a = PDOCGGetFromCosObj(CosDocGetObjByID(cosDoc, 3));
    const PDOCG b = PDOCGGetFromCosObj(CosDocGetObjByID(cosDoc, 4));
    EXPECT_EQ(PDOCGGetFromCosObj(CosDocGetObjByID(cosDoc, 3)), a) << "one handle per group";
    EXPECT_NE(a, b);
    const PDOCContext context = PDDocGetOCContext(document);
    // The list of groups ends with a null entry, and the states are matched to it by position: a
    // is on, b is off.
    const PDOCG groups[] = {a, b, nullptr};
    const ASBool states[] = {true, false};
    PDOCContextSetOCGStates(context, groups, states);
    const PDOCG none[] = {nullptr};
    // With no groups in the list no state is read, so null is accepted and the states recorded
    // before stay as they are.
    PDOCContextSetOCGStates(context, none, nullptr);
    // The states are kept by object number, hence the keys 3 and 4.
    EXPECT_EQ(acrohost::documentOf(document).optionalContentStates, (std::map<int, bool>{{3, true}, {4, false}}));

    const PDOCG foreign[] = {a, nullptr};
    // The group comes from the opened file but the context from a new document. Object numbers
    // mean something within one document only, so the mix has to be refused.
    EXPECT_THAT(raiseMessage([&] { PDOCContextSetOCGStates(PDDocGetOCContext(PDDocCreate()), foreign, states); }),
                HasSubstr("belongs to another document"));
    EXPECT_THAT(raiseMessage([&] { PDOCGGetFromCosObj(CosDocGetObjByID(cosDoc, 5)); }),
                HasSubstr("no optional-content group"));
}

TEST(EditedPageContent, WhatTheHostCannotDoRaises)
{
    HostSession host;
    NewPage p;
    const CosObj form = emptyForm(p.cosDoc);
    const CosObj noResources{0};
    const ASDoubleMatrix identity{1, 0, 0, 1, 0, 0};
    const CosObj integer = CosNewInteger(p.cosDoc, false, 1);
    const PDEPath path = PDEPathCreate();
    const PDEClip clip = PDEClipCreate();
    const PDEForm placed = PDEFormCreateFromCosObjEx(&form, &noResources, &identity);
    // Makes an image of a request changed by change.
    const auto image = [&](const std::function<void(ImageRequest&)>& change) {
        // Each image case starts from a valid request and makes one change, so the message can be
        // traced to that change.
        ImageRequest request(p.cosDoc, 2, 2, 0.15f);
        change(request);
        request.create();
    };
    const ASFixedMatrix unit{fixedOne, 0, 0, fixedOne, 0, 0};
    // Its content is not acquired anywhere in this test, which is what the first case needs.
    NewPage other;
    const struct
    {
        std::function<void()> call;
        const char* text;
    } cases[] = {
        {[&] { PDPageSetPDEContent(other.page, gExtensionID); }, "The page's content is not acquired."},
        {[&] { PDEFormCreateFromCosObjEx(&integer, &noResources, &identity); }, "The form is not a stream."},
        {[&] { PDEFormCreateFromCosObjEx(&form, &noResources, nullptr); }, "needs its XObject, resources and matrix"},
        {[&] { PDEClipAddElem(clip, kPDEAfterLast, placed); }, "not a path"},
        {[&] { PDEElementSetClip(path, clip); }, "not a form"},
        {[&] { PDEElementSetMatrix(placed, &unit); }, "not a path"},
        {[&] {
             // The flag announces an extended graphic state while the field itself is still zero.
             PDEGraphicState state{};
             state.wasSetFlags = kPDEExtGStateWasSet;
             PDEElementSetGState(path, &state, sizeof state);
         },
         "names no extended graphic state"},
        {[&] {
             PDEGraphicState state{};
             // The same kind of mismatch for the fill: a colour value is announced, but no colour
             // space comes with it.
             state.wasSetFlags = kPDEFillCValueWasSet;
             PDEElementSetGState(path, &state, sizeof state);
         },
         "A colour needs its colour space."},
        {[&] { image([](ImageRequest& r) { r.samples.pop_back(); }); }, "not width x height pixels of 3 bytes"},
        {[&] { image([](ImageRequest& r) { r.filters.numFilters = 0; }); }, "the one filter DCTDecode"},
        {[&] { image([](ImageRequest& r) { r.attrs.flags = 0; }); }, "image XObjects only"},
        {[&] {
             image([](ImageRequest& r) {
                 // The samples grow along with the width, 70000 x 2 x 3 bytes, so the length check
                 // passes and the request gets as far as the compressor. A JPEG stores its width
                 // in 16 bits and cannot hold it.
                 r.attrs.width = 70000;
                 r.samples.resize(70000 * 2 * 3);
             });
         },
         "could not be compressed"},
        {[&] {
             const PDEPath unwritable = PDEPathCreate();
             PDEPathSetPaintOp(unwritable, kPDEEoFill);
             // Doubles the width. A clip path with a matrix of its own cannot be written, because
             // the clip is put down in the coordinates of the content.
             const ASFixedMatrix scaled{2 * fixedOne, 0, 0, fixedOne, 0, 0};
             PDEElementSetMatrix(unwritable, &scaled);
             const PDEClip turned = PDEClipCreate();
             PDEClipAddElem(turned, kPDEBeforeFirst, unwritable);
             PDEElementSetClip(placed, turned);
             const PDEContent content = PDPageAcquirePDEContent(p.page, gExtensionID);
             PDEContentAddElem(content, kPDEAfterLast, placed);
             PDPageSetPDEContent(p.page, gExtensionID);
             // The commit may leave the content pending, so the page is read to force the writing.
             // Keep this case last: it gives the shared form the bad clip and leaves the page with
             // content that cannot be written.
             PDPageGetCosObj(p.page);
         },
         "in the space of the content only"},
    };
    // The calls run in the order of the table and share the form, path and clip made above, so a
    // new case must not alter those for the ones after it.
    for (const auto& c : cases)
        EXPECT_THAT(raiseMessage(c.call), HasSubstr(c.text)) << c.text;
}

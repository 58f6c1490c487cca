/*
 * Pins down the exact PDF that the output stream writes for drawings, images, page boxes and
 * layers. A test usually draws on a page of an in-memory stream, finalizes it, and reads the
 * resulting document back through MuPDF to compare content operators, resource names and object
 * numbers. The calls must run in the order beginPage, drawing, endPage, finalizeAndReturnDocument,
 * and one test walks a single stream through those states to check the message for each wrong
 * call. Expected strings include whitespace, so a harmless-looking change of formatting in the
 * writer fails here too.
 */
#include "PDF/MuPDF/Document.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/Library.h"
#include "PDF/MuPDF/OStream.h"
#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/IPDFOStream.h"
#include "PDF/Objects/IPDFPage.h"
#include "PDF/Objects/Name.h"
#include "PDF/Objects/PDFBitmapQt.h"

#include "tests/PDF/MuPDF/OutputReading.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"
#include "toolbox/error/exception.h"

#include <mupdf/pdf.h>

#include <QBuffer>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

using namespace mupdf;
using pdf::ColorUtility;

namespace {

// Page box for tests that look at drawing and not at geometry; it appears in none of the expected
// contents, since page boxes are written outside the content stream.
const pdf::RectTemplate<double> kPage{0, 0, 200, 200};

// Draws with `draw` on one page of a "MEMORY" stream and hands back the result.
template <class Draw>
std::shared_ptr<Document> drawn(Draw draw)
{
    OStream stream("MEMORY");
    stream.beginPage(kPage, pdf::eRotation::Rotation0);
    draw(stream);
    stream.endPage();
    // The stream dies on return, so the document has to stay usable without it. The cast gives
    // callers getDocument(), which the tests use to inspect raw objects.
    return std::dynamic_pointer_cast<Document>(stream.finalizeAndReturnDocument());
}

template <class Draw>
std::string contentOf(Draw draw)
{
    // The temporary document lives until the end of this full expression, so the bytes are copied
    // into a std::string before it is released.
    return test::pageContent(drawn(draw)->getDocument(), 0).toStdString();
}

// Returns the message of a toolbox exception, so a refusal can be checked with one string
// comparison. Other exception types are not caught and fail the calling test.
std::string failureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const toolbox::error::exception& e) {
        // A refused call must be non-fatal: callers go on using the same stream afterwards.
        EXPECT_FALSE(e.isFatal());
        return e.what();
    }
    // A call that unexpectedly succeeds yields this text, which matches no expected message and so
    // shows up plainly in the failed comparison.
    return "no failure";
}

// Path with three corners and no closing element; the fill operator closes it implicitly, so
// (0,0), (10,0), (10,10) is written as "0 0 m 10 0 l 10 10 l f". Tests copy it and change single
// fields.
pdf::OStreamPathParams square(std::uint8_t overprint)
{
    pdf::OStreamPathParams path;
    path.fillRule = pdf::OStreamPathParams::NonZeroWinding;
    path.color = ColorUtility::fromCMYK(0, 0, 0, 1);
    path.overprint = overprint;
    path.elements = {{pdf::OStreamPathElement::MoveTo, {0, 0}},
                     {pdf::OStreamPathElement::LineTo, {10, 0}},
                     {pdf::OStreamPathElement::LineTo, {10, 10}}};
    return path;
}

// A 2 x 2 CMYK JPEG written with libjpeg.
QByteArray cmykJpeg()
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // libjpeg reports problems through this manager, even those met while creating the compressor,
    // so it has to be set before jpeg_create_compress.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0, libjpeg allocates the memory itself and stores its address
    // and length here; the caller must free it.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = 2;
    info.image_height = 2;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // Must follow in_color_space, because the defaults are derived from it: CMYK input is stored
    // as four CMYK components.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // Two pixels of four samples each, 2 * 4 = 8 bytes. The same row is written for both
    // scanlines.
    unsigned char row[8] = {0, 255, 0, 0, 0, 255, 0, 0};
    for (int y = 0; y < 2; ++y) {
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // QByteArray makes its own copy from a pointer and length, which is why the libjpeg buffer can
    // be freed right after.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), int(size));
    free(buffer);
    return bytes;
}

// FXX1 is the name given to the first XObject placed on a page, so this works for documents whose
// first page starts with the image in question.
pdf_obj* imageOf(const std::shared_ptr<Document>& document)
{
    return test::pageEntry(document->getDocument(), 0, "Resources/XObject/FXX1");
}

std::string entryText(pdf_obj* dictionary, const char* key)
{
    // References are followed, so a value reads the same whether it is stored directly or as an
    // object of its own. A missing key gives null and thus the empty string, which tests use to
    // assert absence.
    pdf_obj* value =
        guarded([&](fz_context* ctx) { return pdf_resolve_indirect(ctx, pdf_dict_gets(ctx, dictionary, key)); });
    return value ? test::objectText(value) : "";
}

} // namespace

TEST(OStreamDrawing, LinesAndRectangles)
{
    // The page content sits in an outer q/Q pair and the drawing in a pair of its own, so colour,
    // width and dash cannot leak into the next drawing. The stroke colour goes to K; the unused
    // fill colour is still written, as "0 g".
    EXPECT_EQ(contentOf([](OStream& s) {
                  s.addLine({{10, 20}, {30.5, 40}, ColorUtility::fromCMYK(0, 0, 0, 1), 0.5, {3, 2}, 0});
              }),
              "q\nq 0 g\n \n0 0 0 1 K\n \n0.5 w [3 2] 0 d 10 20 m 30.5 40 l S Q\nQ\n");
    // Width 1 and an empty dash are PDF's initial graphics state, so neither "w" nor "d" is
    // expected.
    EXPECT_EQ(contentOf([](OStream& s) {
                  s.addLine({{0, 0}, {1, 1}, ColorUtility::fromGray(0.25f), 1, {}, 0});
              }),
              "q\nq 0 g\n \n0.25 G\n \n0 0 m 1 1 l S Q\nQ\n");

    const auto red = ColorUtility::fromRGB(1, 0, 0);
    // The box is given by its corners but "re" takes an origin and a size: {10, 10, 50, 30}
    // becomes "10 10 40 20", from 50 - 10 and 30 - 10. The second member is the stroke colour and
    // the fourth the fill, so this one is stroked with S.
    EXPECT_EQ(contentOf([&](OStream& s) {
                  s.addRect({{10, 10, 50, 30}, red, 2, nullptr});
              }),
              "q\nq 0 g\n \n1 0 0 RG\n \n2 w 10 10 40 20 re S Q\nQ\n");
    // Fill without stroke: the operator becomes f*, and the absent stroke colour is written as "0
    // G".
    EXPECT_EQ(contentOf([&](OStream& s) {
                  s.addRect({{10, 10, 50, 30}, nullptr, 1, red});
              }),
              "q\nq 1 0 0 rg\n \n0 G\n \n10 10 40 20 re f* Q\nQ\n");
    // With both colours one B* fills and strokes, so the rectangle is not written twice.
    EXPECT_EQ(contentOf([&](OStream& s) {
                  s.addRect({{10, 10, 50, 30}, red, 1, red});
              }),
              "q\nq 1 0 0 rg\n \n1 0 0 RG\n \n10 10 40 20 re B* Q\nQ\n");
}

TEST(OStreamDrawing, NothingToDrawAddsNothing)
{
    // Four calls that leave no mark: a line without a colour, a rectangle with neither stroke nor
    // fill, a path without elements and a placement without a page. They must be ignored quietly,
    // not throw.
    auto document = drawn([](OStream& s) {
        s.addLine({{0, 0}, {1, 1}, nullptr, 1, {}, 0});
        s.addRect({{0, 0, 1, 1}, nullptr, 1, nullptr});
        pdf::OStreamPathParams empty = square(0);
        empty.elements.clear();
        s.addPath(empty);
        s.addPageFreeform({nullptr, {}, {}});
    });
    // The page gets no Contents entry at all; even the outer q/Q pair is left out when nothing was
    // drawn.
    EXPECT_EQ(test::pageEntry(document->getDocument(), 0, "Contents"), nullptr);
}

TEST(OStreamDrawing, PathsWithOverprintShareExtGStates)
{
    // Overprint 2 switches on "op" (fills) alone and 3 switches on both "OP" (strokes) and "op",
    // while 0 needs no graphics state. This path differs from square(2) in matrix and fill rule,
    // neither of which belongs to the ExtGState, so it must reuse FXE1.
    pdf::OStreamPathParams moved = square(2);
    moved.matrix = {1, 0, 0, 1, 5, 5};
    moved.fillRule = pdf::OStreamPathParams::EvenOdd;
    auto document = drawn([&](OStream& s) {
        s.addPath(square(2));
        s.addPath(moved);
        s.addPath(square(3));
        s.addPath(square(0));
    });
    pdf_document* doc = document->getDocument();
    // The names follow the first use of each distinct state: 2 gives FXE1, its second use gives
    // FXE1 again, 3 gives FXE2, and 0 writes no "gs". The matrix is written as "cm" after "gs" and
    // before the path.
    EXPECT_EQ(test::pageContent(doc, 0), "q\n"
                                         "q 0 0 0 1 k\n \n/FXE1 gs 0 0 m 10 0 l 10 10 l f Q\n"
                                         "q 0 0 0 1 k\n \n/FXE1 gs 1 0 0 1 5 5 cm 0 0 m 10 0 l 10 10 l f* Q\n"
                                         "q 0 0 0 1 k\n \n/FXE2 gs 0 0 m 10 0 l 10 10 l f Q\n"
                                         "q 0 0 0 1 k\n \n0 0 m 10 0 l 10 10 l f Q\n"
                                         "Q\n");
    // The reference is resolved first, so that the dictionary itself is compared and not its
    // object number.
    EXPECT_EQ(test::objectText(guarded([&](fz_context* ctx) {
                  return pdf_resolve_indirect(ctx, test::pageEntry(doc, 0, "Resources/ExtGState/FXE1"));
              })),
              "<</op true/OPM 1/Type/ExtGState>>");
    EXPECT_EQ(test::objectText(guarded([&](fz_context* ctx) {
                  return pdf_resolve_indirect(ctx, test::pageEntry(doc, 0, "Resources/ExtGState/FXE2"));
              })),
              "<</OP true/op true/OPM 1/Type/ExtGState>>");
}

TEST(OStreamDrawing, CurvesAndUnfinishedCurves)
{
    pdf::OStreamPathParams curve = square(0);
    // A curve takes three elements: CurveTo holds the first control point and two CurveData hold
    // the second control point and the end. (1,2), (3,4), (5,6) gives "1 2 3 4 5 6 c". The last
    // curve has two of its three points, so it is dropped while the path before it is still
    // filled.
    curve.elements = {{pdf::OStreamPathElement::MoveTo, {0, 0}},    {pdf::OStreamPathElement::CurveTo, {1, 2}},
                      {pdf::OStreamPathElement::CurveData, {3, 4}}, {pdf::OStreamPathElement::CurveData, {5, 6}},
                      {pdf::OStreamPathElement::LineTo, {7, 8}},    {pdf::OStreamPathElement::CurveTo, {9, 9}},
                      {pdf::OStreamPathElement::CurveData, {9, 9}}};
    EXPECT_EQ(contentOf([&](OStream& s) { s.addPath(curve); }),
              "q\nq 0 0 0 1 k\n \n0 0 m 1 2 3 4 5 6 c 7 8 l f Q\nQ\n");
}

// Marks draw the same few spaces again and again: each distinct space is one
// object of the output, shared by every page and every drawing in it. Spaces
// that differ only a little, or only in their alternate, stay apart.
TEST(OStreamDrawing, EachDistinctColourSpaceIsOneObjectOfTheOutput)
{
    // Both spots have the same name and differ in their alternate colour alone. Comparing spaces
    // by name would merge them and show one ink in the other's colour.
    const auto magentaSpot = ColorUtility::fromSeparationColor("Spot", ColorUtility::fromCMYK(0, 1, 0, 0), 0.5f);
    const auto cyanSpot = ColorUtility::fromSeparationColor("Spot", ColorUtility::fromCMYK(1, 0, 0, 0), 1);
    // Used with gamma 1 and 1.00001, which are different floats but would look equal if compared
    // after rounding to a few decimals.
    const auto gray = [](float gamma) {
        return ColorUtility::fromCalGray(0.5f, {0.9505f, 1, 1.089f}, {0, 0, 0}, gamma);
    };
    OStream stream("MEMORY");
    for (int page = 0; page < 3; ++page) {
        stream.beginPage(kPage, pdf::eRotation::Rotation0);
        // Both lines of a mark use the Separation space "All", once with tint 0 and once with tint
        // 1. A tint belongs to the drawing and not to the space, so 3 pages * 8 marks * 2 lines
        // still need one object.
        for (int mark = 0; mark < 8; ++mark) {
            const double x = 10 * mark;
            stream.addLine(
                {{x, 0}, {x, 10}, ColorUtility::fromStandardColor(pdf::eColor::SeparationAllEmpty), 1.5, {}, 0});
            stream.addLine({{x, 0}, {x, 10}, ColorUtility::registration(), 1, {}, 0});
        }
        stream.addRect({{0, 0, 10, 10}, nullptr, 1, magentaSpot});
        stream.addRect({{0, 0, 10, 10}, cyanSpot, 1, magentaSpot});
        stream.addRect({{0, 0, 10, 10}, nullptr, 1, gray(1)});
        stream.addRect({{0, 0, 10, 10}, nullptr, 1, gray(1.00001f)});
        stream.endPage();
    }
    const auto document = std::dynamic_pointer_cast<Document>(stream.finalizeAndReturnDocument());
    pdf_document* doc = document->getDocument();

    // Collects the family name of every array stored as an object of its own, which is how the
    // colour spaces are written. Object 0 heads the free list, so the walk starts at 1.
    std::vector<std::string> spaces;
    guarded([&](fz_context* ctx) {
        for (int number = 1; number < pdf_xref_len(ctx, doc); ++number) {
            pdf_obj* object = pdf_load_object(ctx, doc, number);
            if (pdf_is_array(ctx, object))
                spaces.push_back(pdf_to_name(ctx, pdf_array_get(ctx, object, 0)));
            // pdf_load_object hands over a reference that must be dropped. The name was already
            // copied into a std::string, so it outlives the object.
            pdf_drop_obj(ctx, object);
        }
    });
    // Sorted because the order in which the spaces get their object numbers does not matter here.
    std::sort(spaces.begin(), spaces.end());
    // One "All", two "Spot" with different alternates, and two CalGray with different gammas make
    // five in total.
    EXPECT_EQ(spaces, (std::vector<std::string>{"CalGray", "CalGray", "Separation", "Separation", "Separation"}));

    for (int page = 0; page < 3; ++page) {
        // Names are handed out per page but lead to the same object. With five spaces in use, FXC6
        // must not exist on any of the pages.
        EXPECT_EQ(test::numberOf(test::pageEntry(doc, page, "Resources/ColorSpace/FXC1")),
                  test::numberOf(test::pageEntry(doc, 0, "Resources/ColorSpace/FXC1")));
        EXPECT_EQ(test::pageEntry(doc, page, "Resources/ColorSpace/FXC6"), nullptr);
    }
    const std::string content = test::pageContent(doc, 2).toStdString();
    // The last mark, at x = 10 * 7 = 70, followed by the two spot rectangles. Both tints of "All"
    // select FXC1, and the magenta fill is FXC2 in both rectangles while the cyan stroke becomes
    // FXC3.
    EXPECT_NE(content.find("q 0 g\n \n/FXC1 CS\n0 SCN\n \n1.5 w 70 0 m 70 10 l S Q\n"
                           "q 0 g\n \n/FXC1 CS\n1 SCN\n \n70 0 m 70 10 l S Q\n"
                           "q /FXC2 cs\n0.5 scn\n \n0 G\n \n0 0 10 10 re f* Q\n"
                           "q /FXC2 cs\n0.5 scn\n \n/FXC3 CS\n1 SCN\n \n0 0 10 10 re B* Q\n"),
              std::string::npos)
        << content;
    // The element after the family name in a Separation array is the colourant's name.
    pdf_obj* magenta = test::pageEntry(doc, 2, "Resources/ColorSpace/FXC2");
    EXPECT_EQ(test::objectText(guarded([&](fz_context* ctx) { return pdf_array_get(ctx, magenta, 1); })), "/Spot");
}

// A glyph met again, on the same page or a later one, is placed by reference
// to the one form of its outline; a text met again is one form too, which the
// page places in the text's colour. The text forms share one dictionary that
// names the glyph forms, so a page names one form per text, not one per glyph.
TEST(OStreamDrawing, EachDistinctGlyphAndTextIsOneFormOfTheOutput)
{
    using Element = pdf::OStreamPathElement;
    const auto bar = std::make_shared<const std::vector<Element>>(
        std::vector<Element>{{Element::MoveTo, {0, 0}}, {Element::LineTo, {1, 0}}, {Element::LineTo, {1, 5}}});
    const auto hook = std::make_shared<const std::vector<Element>>(std::vector<Element>{{Element::MoveTo, {0, 0}},
                                                                                        {Element::CurveTo, {1, 1}},
                                                                                        {Element::CurveData, {2, 1}},
                                                                                        {Element::CurveData, {3, 0}}});
    // The same outline made again elsewhere is the same glyph.
    const auto barAgain = std::make_shared<const std::vector<Element>>(*bar);
    pdf::OStreamGlyphsParams text;
    text.fillRule = pdf::OStreamPathParams::EvenOdd;
    text.color = ColorUtility::fromCMYK(0, 0, 0, 1);
    // Doubles the size, flips the y axis and moves the origin to (10, 20): a point (x, y) lands at
    // (2x + 10, 20 - 2y).
    text.matrix = {2, 0, 0, -2, 10, 20};
    // The glyph without an outline is skipped but the others keep their positions. The outlines
    // together cover x 0 to 4.5 + 1 = 5.5 and y 0 to 0.25 + 5 = 5.25. The matrix turns that into x
    // 10 to 21 and y 9.5 to 20, and one point of room gives the expected box [9 8.5 22 21].
    text.glyphs = {{bar, {0, 0}}, {hook, {1.5, 0}}, {{}, {4, 0}}, {barAgain, {4.5, 0.25}}};
    pdf::OStreamGlyphsParams other = text;
    // The matrix is part of the text form's content, so the same glyphs at another place make a
    // second form.
    other.matrix = {2, 0, 0, -2, 10, 40};
    OStream stream("MEMORY");
    for (int page = 0; page < 2; ++page) {
        stream.beginPage(kPage, pdf::eRotation::Rotation0);
        stream.addGlyphs(text);
        if (page == 1)
            stream.addGlyphs(other);
        stream.endPage();
    }
    const auto document = std::dynamic_pointer_cast<Document>(stream.finalizeAndReturnDocument());
    pdf_document* doc = document->getDocument();

    // The colour is set on the page and not inside the form, so one text form can serve drawings
    // in different colours.
    EXPECT_EQ(test::pageContent(doc, 0), "q\nq 0 0 0 1 k\n \n/FXX1 Do Q\nQ\n");
    EXPECT_EQ(test::pageContent(doc, 1), "q\nq 0 0 0 1 k\n \n/FXX1 Do Q\nq 0 0 0 1 k\n \n/FXX2 Do Q\nQ\n");
    pdf_obj* form = test::pageEntry(doc, 0, "Resources/XObject/FXX1");
    EXPECT_EQ(test::numberOf(test::pageEntry(doc, 1, "Resources/XObject/FXX1")), test::numberOf(form));
    EXPECT_NE(test::numberOf(test::pageEntry(doc, 1, "Resources/XObject/FXX2")), test::numberOf(form));
    // The names in here are looked up in the form's own resources: this FXX1 is the bar glyph, not
    // the text form that the page calls FXX1. The fourth glyph reuses the bar, because outlines
    // are matched by content and not by pointer.
    EXPECT_EQ(test::streamData(form), "2 0 0 -2 10 20 cm q 1 0 0 1 0 0 cm /FXX1 Do Q q 1 0 0 1 1.5 0 cm /FXX2 Do Q "
                                      "q 1 0 0 1 4.5 0.25 cm /FXX1 Do Q ");
    // The glyphs' boxes through the matrix, a point of room around them.
    EXPECT_EQ(entryText(form, "BBox"), "[9 8.5 22 21]");
    EXPECT_EQ(entryText(form, "Subtype"), "/Form");

    // Enters through a different text form on each page, FXX1 on page 0 and FXX2 on page 1, so
    // that equal numbers prove the two texts share their glyph forms.
    const auto glyph = [&](int page, const char* path) {
        const std::string inText =
            std::string("Resources/XObject/") + (page ? "FXX2" : "FXX1") + "/Resources/XObject/" + path;
        return test::pageEntry(doc, page, inText.c_str());
    };
    EXPECT_EQ(test::numberOf(glyph(0, "FXX1")), test::numberOf(glyph(1, "FXX1")));
    // Two distinct outlines exist, so neither the repeated bar nor the glyph without an outline
    // may have added a third name.
    EXPECT_EQ(glyph(0, "FXX3"), nullptr);
    pdf_obj* hookForm = glyph(0, "FXX2");
    EXPECT_EQ(test::streamData(hookForm), "0 0 m 1 1 2 1 3 0 c f*");
    // The box spans the control points, not the curve itself: the curve rises to y = 0.75, but its
    // control points reach 1. Unlike the text form's box it has no extra room.
    EXPECT_EQ(entryText(hookForm, "BBox"), "[0 0 3 1]");
    EXPECT_EQ(entryText(hookForm, "Subtype"), "/Form");

    // Without a colour, or with no outline at all, nothing is drawn.
    text.color = nullptr;
    EXPECT_EQ(contentOf([&](OStream& s) { s.addGlyphs(text); }), "");
    text.color = ColorUtility::fromCMYK(0, 0, 0, 1);
    text.glyphs = {{{}, {0, 0}}};
    EXPECT_EQ(contentOf([&](OStream& s) { s.addGlyphs(text); }), "");
}

TEST(OStreamDrawing, UnsupportedColourSpaceKeepsThePageOpen)
{
    OStream stream("MEMORY");
    stream.beginPage(kPage, pdf::eRotation::Rotation0);
    // An Indexed space over DeviceRGB stands for a colour space the writer does not support.
    const QVariantList indexed{pdf::Name::variant("Indexed"), pdf::Name::variant("DeviceRGB"), 0, QString("abc")};
    stream.addRect(
        {{0, 0, 10, 10},
         nullptr,
         1,
         std::make_shared<pdf::Color>(std::make_shared<pdf::ColorSpace>(QVariant(indexed)), std::vector<float>{0})});
    // The drawing call accepts the colour and the refusal comes when the page is closed. A throw
    // from addRect would escape and fail the test.
    EXPECT_EQ(failureOf([&] { stream.endPage(); }), "Specified color space is not supported.");
    // The failed endPage leaves the page under construction, so finalizing is refused for that
    // reason and no document comes out with the drawing silently missing.
    EXPECT_EQ(failureOf([&] { stream.finalizeAndReturnDocument(); }),
              "Calling OStream::finalizeAndReturnDocument() with active page in construction, call endPage() first.");
}

TEST(OStreamDrawing, BitmapsAndJpegsBecomeDctImages)
{
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(QColor(0, 128, 255, 100));
    std::int32_t size = 0;
    // The matrix maps the unit square of an image to a 4 x 3 area at (10, 10). The size is carried
    // out of the lambda to check that addBitmap reports a positive one.
    auto document = drawn([&](OStream& s) {
        size = s.addBitmap({std::make_shared<pdf::PDFBitmapQt>(picture), {4, 0, 0, 3, 10, 10}});
    });
    EXPECT_GT(size, 0);
    EXPECT_EQ(test::pageContent(document->getDocument(), 0), "q\nq 4 0 0 3 10 10 cm /FXX1 Do Q\nQ\n");
    pdf_obj* image = imageOf(document);
    EXPECT_EQ(entryText(image, "ColorSpace"), "/DeviceRGB");
    EXPECT_EQ(entryText(image, "Filter"), "/DCTDecode");
    EXPECT_EQ(entryText(image, "Width"), "4");
    // An RGB image needs no Decode array; the CMYK case further down does.
    EXPECT_EQ(entryText(image, "Decode"), "");

    QImage grey(2, 2, QImage::Format_Grayscale8);
    grey.fill(Qt::gray);
    // A grayscale bitmap must stay single-channel and not be widened to RGB.
    auto greyDocument = drawn([&](OStream& s) { s.addBitmap({std::make_shared<pdf::PDFBitmapQt>(grey), {}}); });
    EXPECT_EQ(entryText(imageOf(greyDocument), "ColorSpace"), "/DeviceGray");

    auto cmykDocument = drawn([&](OStream& s) { EXPECT_GT(s.addJPEG(cmykJpeg(), {}, {}), 0); });
    EXPECT_EQ(entryText(imageOf(cmykDocument), "ColorSpace"), "/DeviceCMYK");
    // Each 1 0 pair inverts one of the four channels, so a sample of 255 means no ink and 0 means
    // full ink.
    EXPECT_EQ(entryText(imageOf(cmykDocument), "Decode"), "[1 0 1 0 1 0 1 0]");

    const QByteArray profile = ColorUtility::Profiles::sRGB2014();
    // A JPEG handed over with a profile must be tagged with it in place of a plain device space.
    // The JPEG is made by Qt from the picture above.
    auto tagged = drawn([&](OStream& s) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG");
        s.addJPEG(jpeg, profile, {});
    });
    pdf_obj* space = guarded([&](fz_context* ctx) {
        return pdf_resolve_indirect(ctx, pdf_dict_get(ctx, imageOf(tagged), PDF_NAME(ColorSpace)));
    });
    pdf_obj* iccStream = guarded([&](fz_context* ctx) { return pdf_array_get(ctx, space, 1); });
    EXPECT_EQ(test::objectText(guarded([&](fz_context* ctx) { return pdf_array_get(ctx, space, 0); })), "/ICCBased");
    // The profile has to be embedded byte for byte; N gives its number of colour components, 3 for
    // sRGB.
    EXPECT_EQ(test::streamData(iccStream), profile);
    EXPECT_EQ(entryText(iccStream, "N"), "3");

    // Data that is no JPEG is reported by size 0, not by an exception, and leaves the page
    // untouched.
    auto broken = drawn([&](OStream& s) { EXPECT_EQ(s.addJPEG("not a jpeg", {}, {}), 0); });
    EXPECT_EQ(test::pageEntry(broken->getDocument(), 0, "Contents"), nullptr);
}

// The finished document keeps the geometry the stream wrote; read anew from
// the file, every page shows the same.
TEST(OStreamDrawing, PageBoxesAndRotation)
{
    const std::string path = QDir::temp().filePath("boxes.pdf").toStdString();
    OStream stream(path);
    stream.beginPage({0, 0, 100, 100}, pdf::eRotation::Rotation180);
    // Replaces the 100 x 100 box passed to beginPage, so the box can still change while the page
    // is open.
    stream.setPageBox(pdf::ePageBoxType::MediaBox, {0, 0, 300, 200});
    stream.setPageBox(pdf::ePageBoxType::TrimBox, {10, 10, 290, 190});
    stream.setPageBox(pdf::ePageBoxType::CropBox, {0.1, 0.2, 250.3, 0.2}); // empty: the media box stands in
    stream.endPage();
    // The x corners are given in reverse order and with fractions, to check that such a box reads
    // the same before and after the file is written.
    stream.beginPage({300, 0, 0.5, 100.7}, pdf::eRotation::Rotation0);
    stream.setPageBox(pdf::ePageBoxType::BleedBox, {1, 1, 99, 99});
    stream.endPage();
    auto document = stream.finalizeAndReturnDocument();
    ASSERT_EQ(document->getPageCount(), 2u);
    EXPECT_EQ(document->getPage(0)->getBox(pdf::ePageBoxType::MediaBox), (pdf::RectTemplate<double>(0, 0, 300, 200)));
    EXPECT_EQ(document->getPage(0)->getBox(pdf::ePageBoxType::TrimBox), (pdf::RectTemplate<double>(10, 10, 290, 190)));
    EXPECT_EQ(document->getPage(0)->getRotation(), pdf::eRotation::Rotation180);
    pdf_document* doc = std::dynamic_pointer_cast<Document>(document)->getDocument();
    EXPECT_EQ(test::objectText(test::pageEntry(doc, 1, "Rotate")), "null"); // no default written
    EXPECT_EQ(test::objectText(test::pageEntry(doc, 1, "Resources")), "<<>>");

    // The temporary Library is gone after this statement, so the loaded document must not depend
    // on it staying alive.
    const auto read = Library().loadDocument(path);
    ASSERT_EQ(read->getPageCount(), 2u);
    for (std::uint64_t index = 0; index < 2; ++index) {
        EXPECT_EQ(read->getPage(index)->getRotation(), document->getPage(index)->getRotation());
        // Compares all five box types, including those never set, so the values that stand in for
        // missing boxes must agree as well.
        for (int box = 0; box < 5; ++box) {
            const auto type = static_cast<pdf::ePageBoxType>(box);
            EXPECT_EQ(read->getPage(index)->getBox(type), document->getPage(index)->getBox(type))
                << "page " << index << ", box " << box;
        }
    }
}

TEST(OStreamDrawing, MisuseIsRefused)
{
    // One stream passes through three states: no page yet, page open, finalized. The order of the
    // checks matters, as every refusal must leave the stream fit for the next step.
    OStream stream("MEMORY");
    const auto color = ColorUtility::fromGray(0);
    // The missing page is reported before arguments are looked at: addBitmap and addPageFreeform
    // get null here and still name the missing beginPage().
    const std::vector<std::pair<std::function<void()>, std::string>> withoutPage{
        {[&] { stream.setPageBox(pdf::ePageBoxType::TrimBox, {}); },
         "Calling OStream::setPageBox() without prior beginPage() call."},
        {[&] {
             stream.addLine({{0, 0}, {1, 1}, color, 1, {}, 0});
         },
         "Calling OStream::addLine() without prior beginPage() call."},
        {[&] {
             stream.addRect({{0, 0, 1, 1}, color, 1, nullptr});
         },
         "Calling OStream::addRect() without prior beginPage() call."},
        {[&] { stream.addPath(square(0)); }, "Calling OStream::addPath() without prior beginPage() call."},
        {[&] {
             stream.addBitmap({nullptr, {}});
         },
         "Calling OStream::addBitmap() without prior beginPage() call."},
        {[&] {
             stream.addPageFreeform({nullptr, {}, {}});
         },
         "Calling OStream::addPageFreeform() without prior beginPage() call."},
        {[&] { stream.endPage(); }, "Calling OStream::endPage() without starting page with beginPage() first."},
    };
    for (const auto& [call, message] : withoutPage)
        EXPECT_EQ(failureOf(call), message);

    stream.beginPage(kPage, pdf::eRotation::Rotation0);
    // The refused second beginPage must not disturb the open page, which is closed normally below.
    EXPECT_EQ(failureOf([&] { stream.beginPage(kPage, pdf::eRotation::Rotation0); }),
              "Calling OStream::beginPage() without closing previous page with endPage() call.");
    EXPECT_EQ(failureOf([&] { stream.setPageBox(static_cast<pdf::ePageBoxType>(7), {}); }),
              "Passed box type is not supported by Library.");
    stream.endPage();
    stream.finalizeAndReturnDocument();
    // After finalizing no page is open either, but the message has to name the finalized state,
    // which is the one the caller cannot recover from.
    EXPECT_EQ(failureOf([&] { stream.beginPage(kPage, pdf::eRotation::Rotation0); }),
              "Calling OStream::beginPage() after finalizeAndReturnDocument().");
    EXPECT_EQ(failureOf([&] {
                  stream.addLine({{0, 0}, {1, 1}, color, 1, {}, 0});
              }),
              "Calling OStream::addLine() after finalizeAndReturnDocument().");
    EXPECT_EQ(failureOf([&] { stream.finalizeAndReturnDocument(); }),
              "Calling OStream::finalizeAndReturnDocument() after finalizeAndReturnDocument().");
}

TEST(OStreamDrawing, OptionalContentIsMergedFromPlacedPages)
{
    // Even a document without any layers carries OCProperties, with empty lists.
    auto empty = drawn([](OStream&) {});
    pdf_obj* properties = guarded([&](fz_context* ctx) {
        return pdf_dict_getp(ctx, pdf_trailer(ctx, empty->getDocument()), "Root/OCProperties");
    });
    EXPECT_EQ(test::objectText(properties), "<</D<</ON[]/OFF[]/Order[]>>/OCGs[]>>");

    // Groups 5 (on, used), 6 (off, used) and 7 (off, unused).
    auto objects =
        mupdf::test::pageTree({"/MediaBox [0 0 10 10] /Resources << /Properties << /a 5 0 R /b 6 0 R >> >>"});
    objects[0] = "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [5 0 R 6 0 R 7 0 R] "
                 "/D << /ON [5 0 R] /OFF [6 0 R 7 0 R] >> >> >>";
    objects.push_back("<< /Type /OCG /Name (On) >>");
    objects.push_back("<< /Type /OCG /Name (Off) >>");
    objects.push_back("<< /Type /OCG /Name (Unused) >>");
    Library library;
    auto source = library.loadDocument(mupdf::test::buildPdf(objects), "layers.pdf");
    auto document = drawn([&](OStream& s) { s.addPageFreeform({source->getPage(0), {}, {}}); });
    pdf_document* doc = document->getDocument();
    // Copied groups get new object numbers, so the numbers are read from the placed form's
    // resources and the expected text is built from them.
    const int on = test::numberOf(test::pageEntry(doc, 0, "Resources/XObject/FXX1/Resources/Properties/a"));
    const int off = test::numberOf(test::pageEntry(doc, 0, "Resources/XObject/FXX1/Resources/Properties/b"));
    // The on and off states carry over from the source's default configuration, and the groups
    // reached by the placed page appear in both OCGs and Order.
    const std::string expected = "<</D<</ON[" + std::to_string(on) + " 0 R]/OFF[" + std::to_string(off) +
                                 " 0 R]/Order[" + std::to_string(on) + " 0 R " + std::to_string(off) + " 0 R]>>/OCGs[" +
                                 std::to_string(on) + " 0 R " + std::to_string(off) + " 0 R]>>";
    EXPECT_EQ(test::objectText(guarded(
                  [&](fz_context* ctx) { return pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/OCProperties"); })),
              expected);
}

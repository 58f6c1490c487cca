/*
 * Builds the PDFs that the plug-in tests draw from, and turns page content read through the host
 * back into text. onePage puts a page and its extra objects together, and everyKindOfDrawing uses
 * it for a page with many kinds of element. describeContent walks the elements of a content and
 * describeElement names each one, the two calling each other for nested content.
 * everyKindOfDrawingTree is the text this walk is expected to give for that page, so it has to
 * change along with the page.
 */
#include "tests/plugin/ContentFixtures.h"

#include "plugin/sdk/PICalls.h"
#include "tests/PDF/MuPDF/PdfBuilder.h"

namespace acrohost::test {
namespace {

std::string describeElement(PDEElement element)
{
    // Takes the element getter as a parameter and joins the results with single spaces, so a clip
    // holding two paths reads "clip(path path)".
    const auto listed = [](const char* kind, ASInt32 count, const auto& at) {
        std::string text = std::string(kind) + "(";
        for (ASInt32 i = 0; i < count; ++i)
            text += (i > 0 ? " " : "") + describeElement(at(i));
        return text + ")";
    };
    switch (PDEObjectGetType(element)) {
    case kPDEText:
        return "text";
    case kPDEPath:
        return "path";
    case kPDEImage:
        return "image";
    case kPDEShading:
        return "shading";
    case kPDEClip:
        return listed("clip", PDEClipGetNumElems(element), [&](ASInt32 i) { return PDEClipGetElem(element, i); });
    case kPDEForm: {
        // Unlike the contents of containers and groups below, a form's content is released by the
        // reader. The text is complete before the release, because the walk still needs the
        // content.
        const PDEContent content = PDEFormGetContent(element);
        const std::string text = "form(" + describeContent(content) + ")";
        PDERelease(content);
        return text;
    }
    case kPDEContainer:
        return "marked(" + describeContent(PDEContainerGetContent(element)) + ")";
    case kPDEGroup:
        return "group(" + describeContent(PDEGroupGetContent(element)) + ")";
    default:
        return "unknown";
    }
}

} // namespace

// A q ... Q block reads as a group, and a clip comes first in the group it applies to. The fill
// inside a form has no such block around it, so it shows as a bare path.
const char* const everyKindOfDrawingTree = "group(path) group(path) group(image) marked(group(clip(path) text)) "
                                           "group(form(path form(path group(image)))) group(image) "
                                           "group(clip(path) shading)";

QByteArray onePage(const std::string& pageEntries, const std::vector<std::string>& objects)
{
    auto all = mupdf::test::pageTree({pageEntries});
    // Position decides the object number, so references written into the entries depend on the
    // order of this list.
    all.insert(all.end(), objects.begin(), objects.end());
    return mupdf::test::buildPdf(all);
}

QByteArray everyKindOfDrawing()
{
    // The two bytes of the inline image, one for each gray pixel, are added with an explicit
    // length, because text taken from a plain literal would end at the zero byte.
    const QByteArray content = QByteArray("q 1 0 0 rg 10 10 50 30 re f Q\n"
                                          "q 0 0 1 RG 2 w 10 100 m 150 150 l S Q\n"
                                          "q 20 0 0 10 100 20 cm /Im1 Do Q\n"
                                          "/Artifact BMC q 5 50 60 30 re W n BT /F1 12 Tf 10 60 Td (Hello) Tj "
                                          "ET Q EMC\n"
                                          "q 0.5 0 0 0.5 100 100 cm /Fm1 Do Q\n"
                                          "q 40 0 0 20 150 10 cm BI /W 2 /H 1 /CS /G /BPC 8 ID ") +
                               QByteArray("\x00\xff", 2) +
                               " EI Q\n"
                               "q 150 150 40 40 re W n /Sh1 sh Q\n";
    // Four RGB pixels of three bytes each make 12. The length is given because the data contains
    // zero bytes.
    const QByteArray pixels("\xff\x00\x00\x00\xff\x00\x00\x00\xff\xff\xff\xff", 12);
    // The list supplies objects 4 to 9 in order: content, image, outer form, inner form, font,
    // shading. Moving one means renumbering the references to it, including those in the forms'
    // own resources.
    return onePage(
        "/MediaBox [0 0 200 200] /Contents 4 0 R /Resources << /XObject << /Im1 5 0 R /Fm1 6 0 R >> "
        "/Font << /F1 8 0 R >> /Shading << /Sh1 9 0 R >> >>",
        {mupdf::test::flateStreamObject("", content),
         mupdf::test::streamObject("/Type /XObject /Subtype /Image /Width 2 /Height 2 /ColorSpace /DeviceRGB "
                                   "/BitsPerComponent 8",
                                   pixels),
         mupdf::test::streamObject("/Type /XObject /Subtype /Form /BBox [0 0 100 100] "
                                   "/Resources << /XObject << /Fm2 7 0 R >> >>",
                                   "0 1 0 rg 0 0 50 50 re f /Fm2 Do"),
         mupdf::test::streamObject("/Type /XObject /Subtype /Form /BBox [0 0 100 100] "
                                   "/Resources << /XObject << /Im1 5 0 R >> >>",
                                   "1 1 0 rg 50 50 40 40 re f q 30 0 0 30 60 0 cm /Im1 Do Q"),
         "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
         "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [150 150 190 190] "
         "/Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> >>"});
}

std::string describeContent(PDEContent content)
{
    std::string text;
    // The separator goes before every element but the first, so empty content gives an empty
    // string and an empty form reads "form()".
    for (ASInt32 i = 0, count = PDEContentGetNumElems(content); i < count; ++i)
        text += (i > 0 ? " " : "") + describeElement(PDEContentGetElem(content, i));
    return text;
}

} // namespace acrohost::test

// The output stream's drawing requests: lines, rectangles, filled paths and
// RGB bitmaps, each one element on top of the current page.

#include "plugin/AcrobatAPI/CosStream.h"
#include "plugin/AcrobatAPI/Graphics.h"
#include "plugin/AcrobatAPI/PDEObject.h"
#include "plugin/AcrobatColor/ColorManager.h"
#include "plugin/HostFrame.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatOStream.h"
#include "plugin/VozaruzArorary/PageConverter.h"
#include "plugin/sdk/PICalls.h"
#include "toolbox/error/exception.h"
#include "toolbox/logger/log.h"

#include <optional>
#include <stdexcept>

namespace acrobat {
namespace {

using toolbox::error::event;

// ASFixed holds 16 bits of fraction, so 0xA0000 is 10 × 65536, or 10.0, and 0x10000 is 1.0.
constexpr ASFixed kMiterLimit = 0xA0000;
constexpr ASFixed kFlatness = 0x10000;
// The editor's high JPEG quality.
constexpr double kQFactor = 0.15;

// Results are steps of 1/65536, and the whole part has to fit in 16 signed bits, so coordinates
// must stay within about ±32768.
ASFixed fixed(double value)
{
    return FloatToASFixed(value);
}

// A filled path's graphic state: the fill colour, no line width, miter limit
// 10 and flatness 1; the extended graphic state when one is given.
PDEGraphicState fillState(const PDEColorSpec& fill, PDEExtGState extGState)
{
    // The braces zero the fields that are not assigned below. The line width stays 0 but is
    // flagged as set, which makes the 0 an explicit value in place of the default.
    PDEGraphicState state{};
    state.fillColorSpec = fill;
    state.miterLimit = kMiterLimit;
    state.flatness = kFlatness;
    state.wasSetFlags =
        kPDEFillCSpaceWasSet | kPDEFillCValueWasSet | kPDELineWidthWasSet | kPDEMiterLimitWasSet | kPDEFlatnessWasSet;
    // The flag goes with the pointer: without an extended state neither is set, and the path
    // carries none.
    if (extGState) {
        state.extGState = extGState;
        state.wasSetFlags |= kPDEExtGStateWasSet;
    }
    return state;
}

// Adds the elements as segments: a curve is a CurveTo with the first control
// point followed by two elements with the second and the end point. A curve
// that lacks them fails before anything is read past the list.
void addSegments(PDEPath path, const google::protobuf::RepeatedPtrField<fvpipe::PathParams::Element>& elements)
{
    using Element = fvpipe::PathParams::Element;
    const auto x = [&](int i) { return fixed(elements[i].point().x()); };
    const auto y = [&](int i) { return fixed(elements[i].point().y()); };
    const auto unprocessedControlPoints = [] {
        return toolbox::error::exception("Control points should have been processed by CurveTo command.", false);
    };
    // Each case moves i on by the elements it used. For MoveTo, CurveTo, CurveToData, CurveToData,
    // LineTo the index runs 0, 1, 4 and ends at 5.
    for (int i = 0; i < elements.size();) {
        switch (elements[i].type()) {
        case Element::MoveTo:
            PDEPathAddSegment(path, kPDEMoveTo, x(i), y(i), 0, 0, 0, 0);
            i += 1;
            break;
        case Element::LineTo:
            PDEPathAddSegment(path, kPDELineTo, x(i), y(i), 0, 0, 0, 0);
            i += 1;
            break;
        case Element::CurveTo:
            // A curve at i needs i + 1 and i + 2. In a list of 4, one at index 1 reads up to 3 and
            // passes; one at index 2 would need 4 and throws.
            if (i + 2 >= elements.size())
                throw unprocessedControlPoints();
            PDEPathAddSegment(path, kPDECurveTo, x(i), y(i), x(i + 1), y(i + 1), x(i + 2), y(i + 2));
            i += 3;
            break;
        case Element::CurveToData:
            // A CurveTo steps over its own two points, so one met here has no curve before it that
            // claims it.
            throw unprocessedControlPoints();
        default:
            // Other element types add no segment, but the index must still advance or the loop
            // would not end.
            i += 1;
            break;
        }
    }
}

bool matchesItsSize(const fvpipe::BitmapRGB& bitmap)
{
    // Widened before multiplying, so that the product is formed in 64 bits.
    const std::uint64_t pixels = std::uint64_t(bitmap.width()) * bitmap.height();
    // Dividing the byte count avoids multiplying the pixel count by 3. A 2 × 2 bitmap needs 12
    // bytes; 13 would also divide to 4, which is why the remainder is tested too. A width or
    // height of 0 gives no pixels and fails.
    return pixels > 0 && bitmap.data().size() / 3 == pixels && bitmap.data().size() % 3 == 0;
}

// The DCT filter at the editor's high quality, its parameters in the output.
struct DctFilter
{
    DctFilter(CosDoc output, const fvpipe::BitmapRGB& bitmap, int components)
        : parameters(cos::dictionary::create(output, cos::direct))
    {
        parameters->newObjectForKey<cos::number>("Columns", int(bitmap.width()));
        parameters->newObjectForKey<cos::number>("Rows", int(bitmap.height()));
        parameters->newObjectForKey<cos::number>("Colors", components);
        // The trip through fixed point stores the nearby multiple of 1/65536 rather than 0.15
        // exactly.
        parameters->newObjectForKey<cos::number>("QFactor", ASFixedToFloat(fixed(kQFactor)));
        filters.numFilters = 1;
        filters.spec[0].decodeParms = parameters->cosObject();
        filters.spec[0].name = ASAtomFromString("DCTDecode");
    }

    std::shared_ptr<cos::dictionary> parameters;
    // PDEImageCreate is given the address of this array, so the DctFilter has to outlive that
    // call.
    PDEFilterArray filters{};
};

} // namespace

// The shared last step of addLine, addRectangle and addPath. Those three do not check for a page
// themselves: without one, or after finalize, it is openPage here that throws, once the path is
// already built, and its text names addAcrobatPath.
void AcrobatOStream::addAcrobatPath(PDEPath path)
{
    const PDPage page = openPage("addAcrobatPath").pageObject()->pdPage();
    const pd::pageContent acquired(page, nullptr);
    runReportingRaise(
        [&] {
            PDEContentAddElem(acquired.content(), kPDEAfterLast, path);
            // Stores the changed content in the page, with the same null client id it was acquired
            // under; the notification then tells the host that the page has changed.
            PDPageSetPDEContent(page, nullptr);
            PDPageNotifyContentsDidChange(page);
        },
        "Failed to add path",
        toolbox::error::caller("void acrobat::AcrobatOStream::addAcrobatPath(PDEPath)", std::this_thread::get_id()),
        event::show);
}

// The colour lives until the path has taken its colour space.
void AcrobatOStream::addLine(const fvpipe::LineParams& params)
{
    // The colour comes from the output document's manager, not a source's, because the path ends
    // up in the output.
    const std::shared_ptr<Color> color = m_document->colorManager()->createColor(params.color());
    graphics::sDash dash;
    for (const double length : params.pattern())
        dash.lengths.push_back(float(length));
    dash.phase = float(params.dashphase());
    const pde::object path(graphics::createLine(&color->colorSpec(), fixed(params.p1().x()), fixed(params.p1().y()),
                                                fixed(params.p2().x()), fixed(params.p2().y()), params.thickness(),
                                                &dash),
                           false);
    addAcrobatPath(path);
}

void AcrobatOStream::addRectangle(const fvpipe::RectangleParams& params)
{
    const auto colorManager = m_document->colorManager();
    // A colour the request leaves out becomes a null pointer for createRect. Both colours are held
    // in locals so that the pointers to their specs stay valid through that call.
    const std::shared_ptr<Color> fill =
        params.has_fillcolor() ? colorManager->createColor(params.fillcolor()) : nullptr;
    const std::shared_ptr<Color> stroke =
        params.has_strokecolor() ? colorManager->createColor(params.strokecolor()) : nullptr;
    const fvpipe::Rect& rect = params.rect();
    const pde::object path(graphics::createRect(fill ? &fill->colorSpec() : nullptr,
                                                stroke ? &stroke->colorSpec() : nullptr, fixed(rect.point().x()),
                                                fixed(rect.point().y()), fixed(rect.size().width()),
                                                fixed(rect.size().height()), fixed(params.strokethickness())),
                           false);
    addAcrobatPath(path);
}

// A rule outside the two keeps the paint operation of a new path.
void AcrobatOStream::addPath(const fvpipe::PathParams& params)
{
    const pde::object path(PDEPathCreate(), false);
    if (params.rule() == fvpipe::PathParams::OddEven)
        PDEPathSetPaintOp(path, kPDEEoFill);
    else if (params.rule() == fvpipe::PathParams::Winding)
        PDEPathSetPaintOp(path, kPDEFill);
    const std::shared_ptr<Color> color = m_document->colorManager()->createColor(params.color());
    // Declared outside the if because fillState needs the object later. Without overprint settings
    // it stays empty and fillState gets null.
    std::optional<pde::object> extGState;
    if (params.has_overprint()) {
        extGState.emplace(PDEExtGStateCreateNew(m_document->getCosDoc()), false);
        PDEExtGStateSetOPStroke(*extGState, params.overprint().stroke());
        PDEExtGStateSetOPFill(*extGState, params.overprint().fill());
        PDEExtGStateSetOPM(*extGState, ASInt32(params.overprint().mode()));
    }
    // A malformed curve throws here, before the page's content is touched.
    addSegments(path, params.elements());
    const ASFixedMatrix matrix = converter::transform(params.matrix());
    // The matrix is set on the element, so the segments keep the coordinates the request sent.
    PDEElementSetMatrix(path, &matrix);
    const PDEGraphicState state = fillState(color->colorSpec(), extGState ? extGState->pdeObject() : nullptr);
    PDEElementSetGState(path, &state, sizeof state);
    addAcrobatPath(path);
}

// The data are checked before the host reads width × height pixels from them.
std::size_t AcrobatOStream::addBitmap(const fvpipe::BitmapParams& params)
{
    // Unlike the path requests, this one checks for a current page before any other work.
    const PDPage page = openPage("addBitmap").pageObject()->pdPage();
    const fvpipe::BitmapRGB& bitmap = params.bitmap();
    if (!matchesItsSize(bitmap))
        throw std::runtime_error("Bitmap data does not match its size.");
    const ColorSpacePtr rgb = ColorSpace::deviceRGB();
    PDEImageAttrs attrs{};
    // External makes the image an XObject with a stream of its own instead of inline data; the
    // length is read from that stream below.
    attrs.flags = kPDEImageExternal;
    attrs.width = ASInt32(bitmap.width());
    attrs.height = ASInt32(bitmap.height());
    // With the three components of RGB this makes the 3 bytes a pixel that matchesItsSize has
    // checked.
    attrs.bitsPerComponent = 8;
    const ASFixedMatrix matrix = converter::transform(params.transform());
    const DctFilter dct(m_document->getCosDoc(), bitmap, rgb->componentCount());

    // Stays 0 when a host call fails before the stream is measured, or when the stored object is
    // not a stream.
    std::size_t length = 0;
    std::optional<pde::object> image;
    std::optional<pd::pageContent> acquired;
    runReportingRaise(
        [&] {
            // The flags of 0 say that the data are plain pixels, for the host to encode with the
            // DCT filter. They are passed as a pointer and a byte count, with no data stream.
            image.emplace(PDEImageCreate(&attrs, sizeof attrs, &matrix, 0, rgb->pdeColorSpace(), nullptr, &dct.filters,
                                         nullptr, reinterpret_cast<const ASUns8*>(bitmap.data().data()),
                                         ASUns32(bitmap.data().size())),
                          false);
            // Acquired inside the frame and after the image exists, so a failure to create the
            // image never reaches the page's content.
            acquired.emplace(page, gExtensionID);
            PDEContentAddElem(acquired->content(), kPDEAfterLast, *image);
            PDPageSetPDEContent(page, gExtensionID);
            CosObj stored{0};
            PDEImageGetCosObj(*image, &stored);
            // Only a stream has a length to report. Any other object is logged, and the image
            // stays on the page.
            if (CosObjGetType(stored) == CosStream)
                length = std::size_t(cos::stream(stored, true).length());
            else
                toolbox::logger::error() << "Added image is not XObject or has not underlaying stream";
        },
        "Failed to add bitmap",
        toolbox::error::caller("size_t acrobat::AcrobatOStream::addBitmap(const fvpipe::BitmapParams &)",
                               std::this_thread::get_id()),
        event::show);
    return length;
}

} // namespace acrobat

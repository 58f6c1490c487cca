/*
 * Builds an output PDF page by page. beginPage adds a page dictionary to the document and opens
 * m_page, the add calls collect drawing objects there in call order, and endPage turns them into
 * page content. finalizeAndReturnDocument completes the page tree, settles what was copied from
 * the input documents, saves the file if one is wanted and hands the document over; m_output is
 * then empty and further calls are refused. Input pages become form XObjects tracked per source
 * document in m_inputs, so a page placed many times is converted once.
 */
#include "PDF/MuPDF/OStream.h"

#include "PDF/MuPDF/Document.h"
#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/JpegImage.h"
#include "PDF/MuPDF/MuPDFDocumentColorManager.h"
#include "PDF/MuPDF/Page.h"
#include "PDF/MuPDF/PageAttributes.h"
#include "PDF/MuPDF/PageContentGenerator.h"
#include "PDF/MuPDF/PageXObject.h"
#include "PDF/Objects/DocumentPath.h"
#include "PDF/Objects/IPDFBitmap.h"
#include "PDF/Objects/SourceFileIdentity.h"

#include <mupdf/pdf.h>

#include <QBuffer>
#include <QImageWriter>

namespace mupdf {
namespace {

[[noreturn]] void misuse(const std::string& message)
{
    throw toolbox::error::exception(message.c_str(), false);
}

// fz_rect holds floats. The same narrowed values go into the page and into the recorded geometry,
// so the two agree.
fz_rect toRect(const pdf::RectTemplate<double>& box)
{
    return {float(box.x0), float(box.y0), float(box.x1), float(box.y1)};
}

// Sheets mostly share one size: the page tree's root carries the first
// page's media box, and a page holds its own only when it differs.
void putMediaBox(fz_context* ctx, pdf_obj* tree, pdf_obj* page, const fz_rect& media)
{
    pdf_obj* shared = pdf_dict_get(ctx, tree, PDF_NAME(MediaBox));
    if (!shared) {
        pdf_dict_put_rect(ctx, tree, PDF_NAME(MediaBox), media);
        // Read back so that the first page, too, compares equal and inherits the box it has just
        // set. If that box is 595 by 842, later pages of this size carry none, and a page of 842
        // by 595 gets its own.
        shared = pdf_dict_get(ctx, tree, PDF_NAME(MediaBox));
    }
    const bool inherited =
        pdf_array_get_real(ctx, shared, 0) == media.x0 && pdf_array_get_real(ctx, shared, 1) == media.y0 &&
        pdf_array_get_real(ctx, shared, 2) == media.x1 && pdf_array_get_real(ctx, shared, 3) == media.y1;
    // The deletion matters when setPageBox brings a page back to the shared box after beginPage
    // gave it a different one.
    if (inherited)
        pdf_dict_del(ctx, page, PDF_NAME(MediaBox));
    else
        pdf_dict_put_rect(ctx, page, PDF_NAME(MediaBox), media);
}

// A box as a reader of the written page finds it.
pdf::RectTemplate<double> asWritten(const fz_rect& box)
{
    return api::normalizedBox(box.x0, box.y0, box.x1, box.y1);
}

std::vector<PathPoint> rectanglePoints(const pdf::RectTemplate<double>& r)
{
    // Goes from (x0, y0) along the x0 side and around; the fifth point repeats the first and
    // carries the closing flag.
    std::vector<PathPoint> points{pathPoint(PathPoint::Move, {r.x0, r.y0}), pathPoint(PathPoint::Line, {r.x0, r.y1}),
                                  pathPoint(PathPoint::Line, {r.x1, r.y1}), pathPoint(PathPoint::Line, {r.x1, r.y0}),
                                  pathPoint(PathPoint::Line, {r.x0, r.y0})};
    points.back().closesFigure = true;
    return points;
}

OverprintState overprintOf(std::uint8_t bits)
{
    OverprintState overprint;
    // Without bits the state keeps its defaults. Otherwise both flags and the mode are set: the
    // fill bit alone gives stroke false, fill true and mode 1.
    if (bits != 0) {
        overprint.stroke = bits & pdf::OStreamPathParams::kStrokeOverprint;
        overprint.fill = bits & pdf::OStreamPathParams::kFillOverprint;
        overprint.mode = 1;
    }
    return overprint;
}

} // namespace

// m_glyphForms is built on the document that m_output creates. Members are initialised in the
// order of their declaration, so m_output has to be declared before it.
OStream::OStream(std::string path)
    : m_path(std::move(path))
    , m_output(std::make_shared<Document>())
    , m_glyphForms(m_output->getDocument())
    , m_defaultGray(PDF_NAME(DeviceGray), {0})
{
}

OStream::~OStream() = default;

// Guards the calls that need an open page; operation puts the caller's name into the message. The
// returned reference points into m_page and must not be used after endPage.
OStream::OpenPage& OStream::openPage(const char* operation)
{
    if (!m_output)
        misuse(std::string("Calling OStream::") + operation + "() after finalizeAndReturnDocument().");
    if (!m_page)
        misuse(std::string("Calling OStream::") + operation + "() without prior beginPage() call.");
    return *m_page;
}

void OStream::beginPage(const pdf::RectTemplate<double>& mediaBox, pdf::eRotation rotation)
{
    if (!m_output)
        misuse("Calling OStream::beginPage() after finalizeAndReturnDocument().");
    if (m_page)
        misuse("Calling OStream::beginPage() without closing previous page with endPage() call.");
    pdf_document* document = m_output->getDocument();
    const fz_rect media = toRect(mediaBox);
    const int degrees = static_cast<int>(rotation);
    try {
        // Appended to the root's kids here; the root's count is set once, when the output is finished.
        ObjHandle page(guarded([&](fz_context* ctx) {
            pdf_obj* tree = pdf_dict_getp(ctx, pdf_trailer(ctx, document), "Root/Pages");
            pdf_obj* dictionary = pdf_new_dict(ctx, document, 5);
            pdf_obj* link = nullptr;
            // link is assigned inside fz_try and read in fz_catch, which is reached by a longjmp;
            // without fz_var its value could be lost there.
            fz_var(link);
            fz_try(ctx) {
                pdf_dict_put(ctx, dictionary, PDF_NAME(Type), PDF_NAME(Page));
                pdf_dict_put(ctx, dictionary, PDF_NAME(Parent), tree);
                putMediaBox(ctx, tree, dictionary, media);
                if (degrees != 0)
                    pdf_dict_put_int(ctx, dictionary, PDF_NAME(Rotate), degrees);
                pdf_dict_put_dict(ctx, dictionary, PDF_NAME(Resources), 1);
                // The document now keeps the dictionary under a new number, and link is an
                // indirect reference to it. The local reference to the dictionary is therefore
                // dropped on success as well as on failure, while link passes to the ObjHandle.
                link = pdf_add_object(ctx, document, dictionary);
                pdf_array_push(ctx, pdf_dict_get(ctx, tree, PDF_NAME(Kids)), link);
            }
            fz_always(ctx)
                pdf_drop_obj(ctx, dictionary);
            fz_catch(ctx) {
                pdf_drop_obj(ctx, link);
                fz_rethrow(ctx);
            }
            return link;
        }));
        WrittenGeometry geometry{degrees, {}};
        geometry.boxes[std::size_t(pdf::ePageBoxType::MediaBox)] = asWritten(media);
        // m_page is set last, so a beginPage that fails leaves no page open.
        m_page = OpenPage{std::move(page), {}, geometry};
    } catch (const Error&) {
        misuse("Failed to create new page with pdf_add_object().");
    }
}

void OStream::setPageBox(pdf::ePageBoxType type, const pdf::RectTemplate<double>& box)
{
    static const pdf_obj* const keys[] = {PDF_NAME(MediaBox), PDF_NAME(CropBox), PDF_NAME(BleedBox), PDF_NAME(TrimBox),
                                          PDF_NAME(ArtBox)};
    OpenPage& open = openPage("setPageBox");
    pdf_obj* page = open.dictionary.get();
    // The enum value indexes both keys and geometry.boxes, so keys must follow the order of the
    // enum, and the range is checked before either is used. Index 1, for example, writes CropBox.
    const int index = static_cast<int>(type);
    if (index < 0 || index > 4)
        misuse("Passed box type is not supported by Library.");
    const fz_rect rect = toRect(box);
    guarded([&](fz_context* ctx) {
        // The media box follows the sharing rule of putMediaBox. beginPage has already given the
        // root a box, so a new one here changes the page and not the root.
        if (type == pdf::ePageBoxType::MediaBox)
            putMediaBox(ctx, pdf_dict_get(ctx, page, PDF_NAME(Parent)), page, rect);
        else
            pdf_dict_put_rect(ctx, page, const_cast<pdf_obj*>(keys[index]), rect);
    });
    // Recorded only after the write has succeeded, so the geometry does not run ahead of the page
    // dictionary.
    open.geometry.boxes[std::size_t(index)] = asWritten(rect);
}

void OStream::addPageFreeform(const pdf::OStreamPageParamsEx& params)
{
    OpenPage& page = openPage("addPageFreeform");
    if (!params.page)
        return;
    PlacedPageObject placement;
    placement.xobjectNumber = fetchXObjectNumberForPage(params.page);
    placement.matrix = params.matrix;
    ClipPath clip;
    // The corners become one closed polygon: a move to the first, lines to the others and the
    // closing flag on the last.
    for (const auto& corner : params.clip)
        clip.points.push_back(pathPoint(clip.points.empty() ? PathPoint::Move : PathPoint::Line, corner));
    if (!clip.points.empty())
        clip.points.back().closesFigure = true;
    placement.state.clips.push_back(std::move(clip));
    page.objects.push_back(std::move(placement));
}

void OStream::addLine(const pdf::OStreamLineParams& params)
{
    OpenPage& page = openPage("addLine");
    if (!params.color)
        return;
    PathObject line;
    // The line is stroked, yet the fill colour is set to DeviceGray 0 as well instead of staying
    // the null colour.
    line.state.fill = m_defaultGray;
    line.state.stroke = colorManager().colorFromPDFColor(params.color);
    line.state.lineWidth = float(params.thickness);
    line.state.dash = params.pattern;
    line.state.dashPhase = float(params.dashPhase);
    line.points = {pathPoint(PathPoint::Move, params.p1), pathPoint(PathPoint::Line, params.p2)};
    line.stroke = true;
    page.objects.push_back(std::move(line));
}

void OStream::addRect(const pdf::OStreamRectParams& params)
{
    OpenPage& page = openPage("addRect");
    const MuPDFColor fill = colorManager().colorFromPDFColor(params.fillColor);
    const MuPDFColor stroke = colorManager().colorFromPDFColor(params.strokeColor);
    if (fill.isNull() && stroke.isNull())
        return;
    PathObject rect;
    rect.state.lineWidth = float(params.strokeThickness);
    // A missing colour is replaced by DeviceGray 0 in the state only; the fill and stroke settings
    // below follow the colours as given. A rectangle with just a fill colour gets EvenOdd and no
    // stroke.
    rect.state.stroke = stroke.isNull() ? m_defaultGray : stroke;
    rect.state.fill = fill.isNull() ? m_defaultGray : fill;
    rect.points = rectanglePoints(params.rect);
    rect.fill = fill.isNull() ? PathObject::Fill::None : PathObject::Fill::EvenOdd;
    rect.stroke = !stroke.isNull();
    page.objects.push_back(std::move(rect));
}

void OStream::addPath(const pdf::OStreamPathParams& params)
{
    OpenPage& page = openPage("addPath");
    if (!params.color || params.elements.empty())
        return;
    PathObject path;
    path.points = pathPoints(params.elements);
    // Elements can be given and still yield no points; such a path is dropped before its colour is
    // converted.
    if (path.points.empty())
        return;
    path.state.fill = colorManager().colorFromPDFColor(params.color);
    path.matrix = params.matrix;
    path.fill = params.fillRule == pdf::OStreamPathParams::NonZeroWinding ? PathObject::Fill::NonZeroWinding
                                                                          : PathObject::Fill::EvenOdd;
    path.state.overprint = overprintOf(params.overprint);
    page.objects.push_back(std::move(path));
}

void OStream::addGlyphs(const pdf::OStreamGlyphsParams& params)
{
    OpenPage& page = openPage("addGlyphs");
    if (!params.color)
        return;
    std::vector<GlyphForms::Glyph> glyphs;
    const bool evenOdd = params.fillRule == pdf::OStreamPathParams::EvenOdd;
    for (const pdf::OStreamGlyph& glyph : params.glyphs) {
        // A form number of 0 leaves the glyph out; when no glyph remains, nothing is placed.
        if (const int form = m_glyphForms.formFor(glyph.outline, evenOdd))
            glyphs.push_back({form, float(glyph.origin.x), float(glyph.origin.y)});
    }
    if (glyphs.empty())
        return;
    PlacedPageObject text;
    // Glyph positions and the matrix go into the text form, while colour and overprint are set on
    // the placed object. The request for the form therefore does not depend on the colour.
    text.xobjectNumber = m_glyphForms.textFormFor(glyphs, params.matrix);
    text.state.fill = colorManager().colorFromPDFColor(params.color);
    text.state.overprint = overprintOf(params.overprint);
    page.objects.push_back(std::move(text));
}

std::int32_t OStream::addBitmap(const pdf::OStreamBitmapParams& params)
{
    // Called for its checks alone, so misuse is reported before the bitmap is encoded.
    openPage("addBitmap");
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    // Even at quality 100 JPEG is lossy, so the placed image can differ slightly from the bitmap.
    writer.setQuality(100);
    if (!params.bitmap || !writer.write(params.bitmap->getImage()))
        return 0;
    return addJPEG(jpeg, QByteArray(), params.matrix);
}

std::int32_t OStream::addJPEG(const QByteArray& jpeg, const QByteArray& iccProfile, const pdf::Transform2D& matrix)
{
    OpenPage& page = openPage("addJPEG");
    ObjHandle image = makeJpegImage(m_output->getDocument(), jpeg, iccProfile);
    // A result of 0 means that nothing was added to the page; otherwise the result is the byte
    // count of the JPEG data.
    if (!image)
        return 0;
    page.objects.push_back(ImageObject{std::move(image), matrix});
    return jpeg.size();
}

void OStream::endPage()
{
    if (!m_page)
        misuse("Calling OStream::endPage() without starting page with beginPage() first.");
    // m_contentStreams is handed to the generator of each page, so it carries over from one page
    // to the next.
    PageContentGenerator(m_output->getDocument(), m_page->dictionary.get(), m_contentStreams)
        .generateContent(m_page->objects);
    // Added only after the content was generated. The entries follow page order, and their number
    // becomes the Count of the page tree.
    m_pages.push_back(m_page->geometry);
    m_page.reset();
}

pdf::IPDFDocumentPtr OStream::finalizeAndReturnDocument()
{
    if (!m_output)
        misuse("Calling OStream::finalizeAndReturnDocument() after finalizeAndReturnDocument().");
    if (m_page)
        misuse("Calling OStream::finalizeAndReturnDocument() with active page in construction, call endPage() first.");
    pdf_document* document = m_output->getDocument();
    const int count = int(m_pages.size());
    guarded([&](fz_context* ctx) {
        pdf_dict_put_int(ctx, pdf_dict_getp(ctx, pdf_trailer(ctx, document), "Root/Pages"), PDF_NAME(Count), count);
    });
    // Done once no further page can be placed, because each placement can still add entries to an
    // input's objectMap.
    for (auto& entry : m_inputs)
        entry.second.copier->resolveDeferredLinks();
    mergeOptionalContent(document, m_inputs);
    if (m_path != "MEMORY") {
        // Comes before saveToFile, so an input with unreadable objects is reported before the
        // output is written. A "MEMORY" stream skips this check.
        refuseUnreadInputs();
        m_output->saveToFile(m_path);
    }
    std::vector<PageGeometry> geometries;
    for (const WrittenGeometry& page : m_pages)
        geometries.push_back(completeGeometry(page.rotation, page.boxes, 1));
    // This second reference lets the document outlive m_output, which is reset next; later calls
    // on the stream then end in misuse.
    DocumentHandle finished(guarded([&](fz_context* ctx) { return pdf_keep_document(ctx, document); }));
    m_output.reset();
    // Its pages keep the geometry written here instead of reading every page again.
    return std::make_shared<Document>(std::move(finished), geometries);
}

void OStream::refuseUnreadInputs() const
{
    for (const auto& entry : m_inputs) {
        const InputDocument& input = entry.second;
        if (input.copier->sawUnreadable())
            pdf::failSourceChanged(pdf::pathFromEngine(input.fileName));
    }
}

MuPDFDocumentColorManager& OStream::colorManager()
{
    // The cast is unchecked and relies on the colour manager of m_output being the MuPDF one.
    // m_output must still be set, which the add methods ensure by calling openPage first.
    return static_cast<MuPDFDocumentColorManager&>(*m_output->getColorManager());
}

InputDocument& OStream::fetchDocumentInput(const Document& source)
{
    // Ids are handed out on first request; asking does not change the document.
    const std::string id = const_cast<Document&>(source).getId();
    auto found = m_inputs.find(id);
    if (found != m_inputs.end())
        return found->second;
    // One record per source id. Its copier works with the objectMap of the same record, so
    // everything placed from one document goes through one map of copied objects.
    InputDocument& input = m_inputs[id];
    input.fileName = source.getFilename();
    input.optionalContentStates = readOptionalContentStates(source.getDocument());
    input.copier = std::make_unique<ObjectCopier>(m_output->getDocument(), source.getDocument(), input.objectMap);
    return input;
}

int OStream::fetchXObjectNumberForPage(const pdf::IPDFPageConstPtr& page)
{
    // A null page gives a null result here too and is refused in the same way.
    const auto* source = dynamic_cast<const Page*>(page.get());
    if (!source)
        throw std::invalid_argument("Only pages of MuPDF documents can be placed by a MuPDF output stream.");
    const MessageScope scope(source->document().messages());
    InputDocument& input = fetchDocumentInput(source->document());
    pdf_obj* dictionary = source->dictionary();
    if (!dictionary)
        misuse("PDF is illformed, page " + std::to_string(source->getIndex()) + " has no object dictionary");
    // pdf_to_num gives 0 for a dictionary that is not reached through an indirect reference; such
    // a page is keyed by its pointer instead.
    const int pageNumber = guarded([&](fz_context* ctx) { return pdf_to_num(ctx, dictionary); });
    int& form = pageNumber != 0 ? input.objectMap[pageNumber] : input.directPages[dictionary];
    // The lookup inserts 0 for a page not met before, so any other value is the number of its
    // XObject. If page object 12 is placed on three sheets, the first call converts it and the
    // other two return here.
    if (form != 0)
        return form;
    pdf_document* output = m_output->getDocument();
    // Entered first: links back to the page from its resources lead to the XObject.
    form = guarded([&](fz_context* ctx) { return pdf_create_object(ctx, output); });
    // Taken by value, since form refers into a map that the copier also works with during the
    // conversion.
    const int number = form;
    makeXObjectFromPage(*input.copier, number, dictionary, page->getBox(pdf::ePageBoxType::MediaBox),
                        source->userUnit());
    return number;
}

} // namespace mupdf

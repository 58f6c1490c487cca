/*
 * Turns content streams into trees of elements, on demand. contentFromCos registers a content that
 * just remembers its source, elementsOf runs MuPDF's interpreter over that source at the first
 * request, and formContent makes the content of a form in the same lazy way. During a read the
 * interpreter calls the functions set by setUpProcessor, which go through step to a
 * ContentBuilder, and the builder adds to the innermost open group or container. Contents hold
 * handles, while the objects themselves are registered in the host state.
 */
#include "tools/acrohost/content/ContentReading.h"

#include "PDF/MuPDF/Guarded.h"
#include "PDF/MuPDF/NestingDepth.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/document/CosHandles.h"
#include "tools/acrohost/document/HostDocument.h"

#include <mupdf/pdf.h>

#include <algorithm>
#include <exception>
#include <initializer_list>

namespace acrohost {
namespace {

// Builds the elements of one content from the operators MuPDF's interpreter
// hands over.
class ContentBuilder
{
public:
    // The form path is kept by reference, so it must outlive the builder; readInto passes the one
    // in the content's own source.
    ContentBuilder(HostDocument& document, CosObj resources, const FormPath& formPath, PdeContent& root)
        : m_document(document)
        , m_resources(resources)
        , m_formPath(formPath)
        , m_root(root)
    {
    }

    void saveState()
    {
        // The matrix has a stack of its own beside the open frames, because containers open frames
        // too but save no matrix.
        m_saved.push_back(m_ctm);
        open(Frame::Group, kPDEGroup);
    }

    void restoreState()
    {
        // A Q without a saved state leaves the matrix as it is.
        if (!m_saved.empty()) {
            m_ctm = m_saved.back();
            m_saved.pop_back();
        }
        close(Frame::Group);
    }

    void beginMarkedContent() { open(Frame::Container, kPDEContainer); }
    void endMarkedContent() { close(Frame::Container); }

    void concat(float a, float b, float c, float d, float e, float f)
    {
        // The new matrix is the left factor, as PDF defines cm. The order matters, since matrix
        // products do not commute.
        m_ctm = pdf::Transform2D(a, b, c, d, e, f) * m_ctm;
    }

    void segment(PDEPathElementType type, std::initializer_list<float> coordinates)
    {
        // Path data is one flat list: the segment's type, then its coordinates as fixed numbers. A
        // move takes 3 entries, a curve 7, a rectangle 5 (type, x, y, w, h) and a close 1, so a
        // reader needs the type to know where the next segment starts.
        m_pathData.push_back(static_cast<ASInt32>(type));
        for (const float value : coordinates)
            m_pathData.push_back(FloatToASFixed(value));
    }

    // W and W* draw nothing themselves. The rule waits here until the next painting operator, n
    // included, ends the path.
    void clipWithNextPath(bool evenOdd) { m_clip = evenOdd ? kPDEEoFill : kPDEFill; }

    // Ends the path: a clip first when one was asked for, then the path itself
    // when it is drawn.
    void paint(PDEPathOpFlags op, bool closeFirst)
    {
        if (closeFirst)
            m_pathData.push_back(static_cast<ASInt32>(kPDEClosePath));
        if (m_clip) {
            // "W n" gives a clip alone, and "W f" gives a clip followed by a filled path. The
            // clip's path carries the clipping rule as its paint operation.
            auto clip = std::make_unique<PdeClip>();
            // Taken before the move. The clip stays at the same address when its owning pointer
            // moves, so the path can still be put into it.
            PdeClip& clipRef = *clip;
            add(std::move(clip));
            // Registered directly and not through add, which would also list the clip's path as an
            // element of the current content.
            clipRef.elements.push_back(m_objects.add(newPath(*m_clip)));
        }
        if (op != kPDEInvisible)
            add(newPath(op));
        // The path and the pending clip end here even when nothing was drawn, or they would leak
        // into the next path.
        m_pathData.clear();
        m_clip.reset();
    }

    // Keeps just the kind of the element and its place in the order, without matrix or operands.
    void mark(PDEType type) { add(std::make_unique<PdeObject>(type)); }

    void image(const fz_image& image, bool external)
    {
        auto element = std::make_unique<PdeImage>();
        // The flag tells an image XObject drawn by Do from an inline image.
        element->attrs.flags = external ? kPDEImageExternal : 0;
        element->attrs.width = image.w;
        element->attrs.height = image.h;
        element->attrs.bitsPerComponent = image.bpc;
        element->matrix = m_ctm;
        add(std::move(element));
    }

    void form(pdf_obj* xobject)
    {
        auto element = std::make_unique<PdeForm>();
        element->xobject = cosHandle(m_document, xobject);
        // The drawing content's resources go along for formResources to fall back on when the form
        // has none of its own.
        element->resources = m_resources;
        element->matrix = m_ctm;
        // The path of the content being read, without this form; formContent adds the form's
        // number when its content is asked for.
        element->path = m_formPath;
        add(std::move(element));
    }

private:
    enum class Frame { Group, Container };

    struct OpenFrame
    {
        Frame kind;
        // Not owned: the content is registered in m_objects, or is the root handed to the builder.
        PdeContent* content;
    };

    // The root takes the elements while no frame is open.
    PdeContent& current() const { return m_open.empty() ? m_root : *m_open.back().content; }

    // Registers the element, which takes over its ownership, and lists its handle in the current
    // content.
    void add(std::unique_ptr<PdeObject> element) { current().elements.push_back(m_objects.add(std::move(element))); }

    std::unique_ptr<PdePath> newPath(PDEPathOpFlags op) const
    {
        auto path = std::make_unique<PdePath>();
        // Copied and not moved, because a path that both clips and paints is needed twice.
        path->data = m_pathData;
        path->paintOp = op;
        path->matrix = m_ctm;
        return path;
    }

    // A group or container with a content of its own; past the nesting limit
    // the frame keeps to the content of the one around it.
    void open(Frame kind, PDEType type)
    {
        if (m_open.size() >= static_cast<std::size_t>(mupdf::NestingDepth::kLimit)) {
            // The frame is still pushed, so that the matching close removes this one and not a
            // frame further out.
            m_open.push_back({kind, &current()});
            return;
        }
        auto content = std::make_unique<PdeContent>();
        PdeContent& contentRef = *content;
        // The new element must go into the surrounding content, so it is added before the frame is
        // pushed; afterwards current() would be the new content itself.
        add(std::make_unique<PdeNesting>(type, m_objects.add(std::move(content))));
        m_open.push_back({kind, &contentRef});
    }

    // Closes the innermost frame of that kind and whatever opened inside it;
    // a close without an open frame of its kind is ignored, as the engine
    // ignores it.
    void close(Frame kind)
    {
        const auto innermost =
            std::find_if(m_open.rbegin(), m_open.rend(), [kind](const OpenFrame& frame) { return frame.kind == kind; });
        // A reverse iterator's base lies one element behind it, so the next one's base is the
        // found frame itself. With Container, Group, Container open, closing Group finds index 1,
        // erases from there to the end and leaves the first Container.
        if (innermost != m_open.rend())
            m_open.erase(std::next(innermost).base(), m_open.end());
    }

    HostDocument& m_document;
    const CosObj m_resources;
    const FormPath& m_formPath;
    PdeContent& m_root;
    PdeObjects& m_objects = hostState().pde;

    std::vector<OpenFrame> m_open;
    pdf::Transform2D m_ctm;
    std::vector<pdf::Transform2D> m_saved;
    std::vector<ASInt32> m_pathData;
    // Set between a W or W* and the end of the path, empty otherwise.
    std::optional<PDEPathOpFlags> m_clip;
};

// MuPDF's interpreter calls these inside its own error frames: a C++
// exception must not cross them. The first failure is kept and reading stops.
struct ReadingProcessor
{
    // Must stay the first member: MuPDF allocates the whole struct but passes around a pointer to
    // this part, which step casts back.
    pdf_processor super;
    // This and the failure point to locals of readInto, so the processor must not be run after
    // that call.
    ContentBuilder* builder;
    std::exception_ptr* failure;
};

// Runs one operator on the builder. On success it returns to the interpreter; a C++ exception is
// stored and turned into a MuPDF error. If the interpreter calls again after a failure, the body
// is skipped and the error thrown again, which keeps the first exception.
template <class Step>
void step(fz_context* ctx, pdf_processor* proc, const Step& body)
{
    auto* reading = reinterpret_cast<ReadingProcessor*>(proc);
    if (!*reading->failure) {
        try {
            body(*reading->builder);
            return;
        } catch (...) {
            *reading->failure = std::current_exception();
        }
    }
    // Stands outside the try and catch blocks because fz_throw leaves by a long jump, which must
    // not skip the end of a C++ handler.
    fz_throw(ctx, FZ_ERROR_ABORT, "reading the content failed");
}

// The lambdas capture nothing, so they convert to the plain function pointers MuPDF expects.
// Operators not set here, such as colour changes or the text operators inside BT ... ET, leave no
// element.
void setUpProcessor(pdf_processor& p)
{
    p.op_q = [](fz_context* ctx, pdf_processor* proc) { step(ctx, proc, [](ContentBuilder& b) { b.saveState(); }); };
    p.op_Q = [](fz_context* ctx, pdf_processor* proc) { step(ctx, proc, [](ContentBuilder& b) { b.restoreState(); }); };
    p.op_cm = [](fz_context* ctx, pdf_processor* proc, float a, float b, float c, float d, float e, float f) {
        step(ctx, proc, [&](ContentBuilder& builder) { builder.concat(a, b, c, d, e, f); });
    };
    p.op_m = [](fz_context* ctx, pdf_processor* proc, float x, float y) {
        step(ctx, proc, [&](ContentBuilder& b) { b.segment(kPDEMoveTo, {x, y}); });
    };
    p.op_l = [](fz_context* ctx, pdf_processor* proc, float x, float y) {
        step(ctx, proc, [&](ContentBuilder& b) { b.segment(kPDELineTo, {x, y}); });
    };
    p.op_c = [](fz_context* ctx, pdf_processor* proc, float x1, float y1, float x2, float y2, float x3, float y3) {
        step(ctx, proc, [&](ContentBuilder& b) { b.segment(kPDECurveTo, {x1, y1, x2, y2, x3, y3}); });
    };
    // v and y each leave out one control point: v the first, which is the current point, and y the
    // second, which is the end point. They keep their own types with four coordinates instead of
    // being widened to a full curve.
    p.op_v = [](fz_context* ctx, pdf_processor* proc, float x2, float y2, float x3, float y3) {
        step(ctx, proc, [&](ContentBuilder& b) { b.segment(kPDECurveToV, {x2, y2, x3, y3}); });
    };
    p.op_y = [](fz_context* ctx, pdf_processor* proc, float x1, float y1, float x3, float y3) {
        step(ctx, proc, [&](ContentBuilder& b) { b.segment(kPDECurveToY, {x1, y1, x3, y3}); });
    };
    p.op_h = [](fz_context* ctx, pdf_processor* proc) {
        step(ctx, proc, [](ContentBuilder& b) { b.segment(kPDEClosePath, {}); });
    };
    p.op_re = [](fz_context* ctx, pdf_processor* proc, float x, float y, float w, float h) {
        step(ctx, proc, [&](ContentBuilder& b) { b.segment(kPDERect, {x, y, w, h}); });
    };
    p.op_S = [](fz_context* ctx, pdf_processor* proc) {
        step(ctx, proc, [](ContentBuilder& b) { b.paint(kPDEStroke, false); });
    };
    // The small-letter forms s, b and b* close the path before painting it, hence the true.
    p.op_s = [](fz_context* ctx, pdf_processor* proc) {
        step(ctx, proc, [](ContentBuilder& b) { b.paint(kPDEStroke, true); });
    };
    p.op_F = [](fz_context* ctx, pdf_processor* proc) {
        step(ctx, proc, [](ContentBuilder& b) { b.paint(kPDEFill, false); });
    };
    // PDF defines F as an older spelling of f, with the same effect.
    p.op_f = p.op_F;
    p.op_fstar = [](fz_context* ctx, pdf_processor* proc) {
        step(ctx, proc, [](ContentBuilder& b) { b.paint(kPDEEoFill, false); });
    };
    p.op_B = [](fz_context* ctx, pdf_processor* proc) {
        step(ctx, proc, [](ContentBuilder& b) { b.paint(kPDEFill | kPDEStroke, false); });
    };
    p.op_Bstar = [](fz_context* ctx, pdf_processor* proc) {
        step(ctx, proc, [](ContentBuilder& b) { b.paint(kPDEEoFill | kPDEStroke, false); });
    };
    p.op_b = [](fz_context* ctx, pdf_processor* proc) {
        step(ctx, proc, [](ContentBuilder& b) { b.paint(kPDEFill | kPDEStroke, true); });
    };
    p.op_bstar = [](fz_context* ctx, pdf_processor* proc) {
        step(ctx, proc, [](ContentBuilder& b) { b.paint(kPDEEoFill | kPDEStroke, true); });
    };
    // Ends the path without drawing it; a clip asked for before still takes effect.
    p.op_n = [](fz_context* ctx, pdf_processor* proc) {
        step(ctx, proc, [](ContentBuilder& b) { b.paint(kPDEInvisible, false); });
    };
    p.op_W = [](fz_context* ctx, pdf_processor* proc) {
        step(ctx, proc, [](ContentBuilder& b) { b.clipWithNextPath(false); });
    };
    p.op_Wstar = [](fz_context* ctx, pdf_processor* proc) {
        step(ctx, proc, [](ContentBuilder& b) { b.clipWithNextPath(true); });
    };
    // One element stands for the whole text object, made at its start, so it keeps its place among
    // the other elements.
    p.op_BT = [](fz_context* ctx, pdf_processor* proc) {
        step(ctx, proc, [](ContentBuilder& b) { b.mark(kPDEText); });
    };
    p.op_sh = [](fz_context* ctx, pdf_processor* proc, const char*, fz_shade*) {
        step(ctx, proc, [](ContentBuilder& b) { b.mark(kPDEShading); });
    };
    p.op_BI = [](fz_context* ctx, pdf_processor* proc, fz_image* image, const char*) {
        step(ctx, proc, [&](ContentBuilder& b) { b.image(*image, false); });
    };
    p.op_Do_image = [](fz_context* ctx, pdf_processor* proc, const char*, fz_image* image) {
        step(ctx, proc, [&](ContentBuilder& b) { b.image(*image, true); });
    };
    // The form is recorded as one element and its own operators are not read here.
    p.op_Do_form = [](fz_context* ctx, pdf_processor* proc, const char*, pdf_obj* form, pdf_obj*) {
        step(ctx, proc, [&](ContentBuilder& b) { b.form(form); });
    };
    p.op_BMC = [](fz_context* ctx, pdf_processor* proc, const char*) {
        step(ctx, proc, [](ContentBuilder& b) { b.beginMarkedContent(); });
    };
    // The tag and the property list are not kept, so BDC gives the same container as BMC.
    p.op_BDC = [](fz_context* ctx, pdf_processor* proc, const char*, pdf_obj*, pdf_obj*) {
        step(ctx, proc, [](ContentBuilder& b) { b.beginMarkedContent(); });
    };
    p.op_EMC = [](fz_context* ctx, pdf_processor* proc) {
        step(ctx, proc, [](ContentBuilder& b) { b.endMarkedContent(); });
    };
}

void readInto(PdeContent& content, const ContentSource& source)
{
    const CosTarget contents = resolveCos(source.contents);
    // The null object has no document and so gives a content without elements.
    if (!contents.document)
        return;
    ContentBuilder builder(*contents.document, source.resources, source.path, content);
    std::exception_ptr failure;
    auto* processor = mupdf::guarded([&](fz_context* ctx) {
        return static_cast<ReadingProcessor*>(pdf_new_processor(ctx, sizeof(ReadingProcessor)));
    });
    setUpProcessor(processor->super);
    processor->builder = &builder;
    processor->failure = &failure;

    pdf_document* pdf = contents.document->pdf();
    pdf_obj* operators = contents.object;
    // Fetched before the MuPDF calls below, so that a C++ exception from the look-up cannot cross
    // the engine's frames.
    pdf_obj* dictionary = resolvedValue(resolveCos(source.resources));
    try {
        mupdf::guarded([&](fz_context* ctx) {
            fz_try(ctx) {
                // MuPDF takes the resources first, whatever its header names the parameters.
                pdf_process_contents(ctx, &processor->super, pdf, dictionary, operators, nullptr);
                pdf_close_processor(ctx, &processor->super);
            }
            // Runs on success and on error alike, so the processor is dropped in both cases before
            // the error travels on.
            fz_always(ctx)
                pdf_drop_processor(ctx, &processor->super);
            fz_catch(ctx)
                fz_rethrow(ctx);
        });
    } catch (const mupdf::Error&) {
        // Without a stored failure the error is the engine's own and goes on to the caller.
        // Otherwise it is just the abort thrown by step, and the real exception follows below.
        if (!failure)
            throw;
    }
    // Checked even when the engine returned normally, so a stored failure surfaces whether or not
    // the engine passed the abort on.
    if (failure)
        std::rethrow_exception(failure);
}

// The number identifies a form on a form path.
int objectNumber(const CosTarget& target)
{
    pdf_obj* object = target.object;
    return mupdf::guarded([&](fz_context* ctx) { return pdf_to_num(ctx, object); });
}

// The form's own resources, else those of the content that draws it.
CosObj formResources(const PdeForm& form, const CosTarget& xobject)
{
    pdf_obj* stream = xobject.object;
    pdf_obj* own = mupdf::guarded([&](fz_context* ctx) {
        pdf_obj* resources = pdf_dict_get(ctx, stream, PDF_NAME(Resources));
        // A Resources entry that is not a dictionary counts as missing.
        return pdf_is_dict(ctx, resources) ? resources : nullptr;
    });
    return own ? cosHandle(*xobject.document, own) : form.resources;
}

} // namespace

PDEObject contentFromCos(CosObj contents, CosObj resources, const FormPath& path)
{
    const CosTarget operators = resolveCos(contents);
    const CosTarget dictionary = resolveCos(resources);
    // Operators and resources go to the interpreter together with one document. A null object on
    // either side belongs to none and is accepted.
    if (operators.document && dictionary.document && operators.document != dictionary.document)
        throw Failure("The content and its resources belong to different documents.");
    auto content = std::make_unique<PdeContent>();
    content->source = ContentSource{contents, resources, path};
    return hostState().pde.add(std::move(content));
}

std::vector<PDEObject>& elementsOf(PdeContent& content)
{
    // Without a source there is nothing to read: the elements are the ones put in directly.
    if (!content.source || content.source->read)
        return content.elements;
    try {
        readInto(content, *content.source);
    } catch (...) {
        // Undoes a partial read. The source stays marked as unread, so the next request starts
        // again from an empty list instead of adding the same elements twice.
        for (const PDEObject element : content.elements)
            hostState().pde.release(element);
        content.elements.clear();
        throw;
    }
    content.source->read = true;
    // Marks where the source's elements end. Writing copies the source's operators for those
    // before this index and writes out the ones from it on.
    content.source->elements = content.elements.size();
    return content.elements;
}

PDEObject formContent(const PdeForm& form)
{
    const CosTarget xobject = resolveCos(form.xobject);
    if (!xobject.document)
        return contentFromCos({0}, {0}, form.path);
    // If form 12 draws form 15 and that draws 12 again, the path is 12, 15 when 12 comes up, so it
    // is found and gets an empty content. The path holds just the forms around this one, so a form
    // drawn twice side by side is read both times.
    const int number = objectNumber(xobject);
    if (std::find(form.path.begin(), form.path.end(), number) != form.path.end())
        return contentFromCos({0}, {0}, form.path);
    // Tested after the search for a repeat, so a form that draws itself ends empty instead of
    // failing here.
    if (form.path.size() >= static_cast<std::size_t>(mupdf::NestingDepth::kLimit))
        throw Failure("The forms nest too deeply.");
    // A copy, because the form's own path must stay as it is for the next request.
    FormPath inner = form.path;
    inner.push_back(number);
    return contentFromCos(form.xobject, formResources(form, xobject), inner);
}

} // namespace acrohost

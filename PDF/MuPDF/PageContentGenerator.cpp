/*
 * Turns a page's list of objects into PDF content operators and attaches the resulting stream to
 * the page dictionary. Each process overload writes one object inside its own q/Q pair, so no
 * colour, clip or matrix reaches the next one. Resources are entered into the page's dictionary
 * while the operators naming them are written. Finished content goes through streamNumber, which
 * lets equal contents share one stream object through the ContentStreams passed in.
 */
#include "PDF/MuPDF/PageContentGenerator.h"

#include "PDF/MuPDF/Digest.h"
#include "PDF/MuPDF/FlateEncoder.h"
#include "PDF/MuPDF/Guarded.h"

#include <mupdf/pdf.h>

#include <cctype>

namespace mupdf {
namespace {

// Compared in single precision, so a deviation too small for a float counts as identity and no cm
// operator is written.
bool isIdentity(const pdf::Transform2D& m)
{
    return float(m.a) == 1 && float(m.b) == 0 && float(m.c) == 0 && float(m.d) == 1 && float(m.e) == 0 &&
           float(m.f) == 0;
}

// A matrix that flattens everything onto a line draws nothing.
bool isDegenerate(const pdf::Transform2D& m)
{
    // Tests for a zero row: an image scaled to no width has a and b both 0.
    return (float(m.a) == 0 && float(m.b) == 0) || (float(m.c) == 0 && float(m.d) == 0);
}

enum class Operators { Device, CIE, Named };

struct FamilyOperators
{
    const char* family;
    Operators kind;
    const char* fillOperator;
};

// Device families have operators that select the space and the colour at once. The others need cs
// first, then sc or scn. Only the fill form is listed; pushColor derives the stroke form from it.
const FamilyOperators kFamilies[] = {
    {"DeviceGray", Operators::Device, "g"}, {"DeviceRGB", Operators::Device, "rg"},
    {"DeviceCMYK", Operators::Device, "k"}, {"CalGray", Operators::CIE, "sc"},
    {"CalRGB", Operators::CIE, "sc"},       {"Lab", Operators::CIE, "sc"},
    {"ICCBased", Operators::Named, "scn"},  {"Separation", Operators::Named, "scn"},
};

std::string upper(std::string text)
{
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

PageContentGenerator::PageContentGenerator(pdf_document* document, pdf_obj* page, ContentStreams& streams)
    : m_document(document)
    , m_page(page)
    , m_streams(streams)
{
}

// The page gets its Contents entry only after all objects were written, so an exception from one
// of them leaves that entry untouched. Nothing here clears m_content, so a second call would write
// the first call's operators again.
void PageContentGenerator::generateContent(const std::vector<PageObject>& objects)
{
    if (objects.empty())
        return;
    m_content << "q\n";
    for (const PageObject& object : objects)
        std::visit([this](const auto& o) { process(o); }, object);
    m_content << "Q\n";

    const int content = streamNumber(m_content.text());
    pdf_document* document = m_document;
    pdf_obj* page = m_page;
    guarded([&](fz_context* ctx) {
        pdf_dict_put_drop(ctx, page, PDF_NAME(Contents), pdf_new_indirect(ctx, document, content, 0));
    });
}

int PageContentGenerator::streamNumber(const std::string& text)
{
    // Recent texts are compared directly first, which spares the digest when neighbouring pages
    // are alike. The list drops its oldest entry at kRecentStreams; the digest map still knows the
    // number.
    std::deque<std::pair<std::string, int>>& recent = m_streams.recent;
    for (const auto& [known, number] : recent) {
        if (known == text)
            return number;
    }
    // A stream that could not be added stays 0 here and is tried again. Only a
    // content not met before is compressed.
    int& number = m_streams.byDigest[sha256(text)];
    if (number == 0) {
        pdf_document* document = m_document;
        ObjHandle dictionary(guarded([&](fz_context* ctx) { return pdf_new_dict(ctx, document, 2); }));
        number = addFlateStream(document, flateEncode(text), dictionary.get());
    }
    if (recent.size() == kRecentStreams)
        recent.pop_front();
    recent.emplace_back(text, number);
    return number;
}

// processGraphics opens the q that the last line here closes. The clips it writes come before the
// object's own cm, so they are in page coordinates and not moved by the path's matrix.
void PageContentGenerator::process(const PathObject& path)
{
    processGraphics(path.state);
    if (!isIdentity(path.matrix))
        m_content.matrix(path.matrix) << " cm ";
    m_content.pathPoints(path.points);
    switch (path.fill) {
    // With neither fill nor stroke the path still has to be ended, which n does without painting.
    case PathObject::Fill::None:
        m_content << (path.stroke ? " S" : " n");
        break;
    case PathObject::Fill::NonZeroWinding:
        m_content << (path.stroke ? " B" : " f");
        break;
    case PathObject::Fill::EvenOdd:
        m_content << (path.stroke ? " B*" : " f*");
        break;
    }
    m_content << " Q\n";
}

void PageContentGenerator::process(const ImageObject& image)
{
    if (isDegenerate(image.matrix) || !image.image)
        return;
    m_content << "q ";
    if (!isIdentity(image.matrix))
        m_content.matrix(image.matrix) << " cm ";
    m_content << "/" << realizeResource(image.image.get(), "XObject") << " Do Q\n";
}

// The degenerate case leaves before realizeResource, so a placement that draws nothing adds no
// resource entry.
void PageContentGenerator::process(const PlacedPageObject& placement)
{
    if (isDegenerate(placement.matrix))
        return;
    const int number = placement.xobjectNumber;
    ObjHandle link(guarded([&](fz_context* ctx) { return pdf_new_indirect(ctx, m_document, number, 0); }));
    const std::string name = realizeResource(link.get(), "XObject");
    processGraphics(placement.state);
    if (!isIdentity(placement.matrix))
        m_content.matrix(placement.matrix) << " cm ";
    m_content << "/" << name << " Do Q\n";
}

void PageContentGenerator::processGraphics(const GraphicsState& state)
{
    m_content << "q ";
    pushColor(state.fill, false);
    pushColor(state.stroke, true);
    // A width of 1 and a solid line are the PDF defaults, and the values are left out then.
    if (state.lineWidth != 1)
        m_content.number(state.lineWidth) << " w ";
    if (!state.dash.empty()) {
        m_content << "[";
        for (size_t i = 0; i < state.dash.size(); ++i) {
            if (i > 0)
                m_content << " ";
            m_content.number(state.dash[i]);
        }
        m_content << "] ";
        m_content.number(state.dashPhase) << " d ";
    }
    // Successive clips intersect. W only marks the path as a clip, and n ends it without painting
    // so the next one can start.
    for (const ClipPath& clip : state.clips) {
        m_content.pathPoints(clip.points) << (clip.evenOdd ? " W* " : " W ") << "n ";
    }
    if (!state.overprint.empty())
        m_content << "/" << extGStateName(state.overprint) << " gs ";
}

// A null colour writes nothing, leaving the colour in force. An RGB fill becomes three values and
// "rg", its stroke "RG". A Separation stroke becomes "/FXC1 CS", the tint and "SCN", if FXC1 is
// the name its space got.
void PageContentGenerator::pushColor(const MuPDFColor& color, bool stroke)
{
    if (color.isNull())
        return;
    const FamilyOperators* found = nullptr;
    for (const auto& family : kFamilies) {
        if (color.family() == family.family)
            found = &family;
    }
    if (!found)
        throw toolbox::error::exception("Specified color space is not supported.", false);

    const auto op = [stroke](const std::string& fillOperator) { return stroke ? upper(fillOperator) : fillOperator; };
    if (found->kind != Operators::Device)
        m_content << "/" << colorSpaceName(color) << " " << op("cs") << "\n";
    for (float value : color.getValues())
        m_content.number(value) << " ";
    m_content << op(found->fillOperator) << "\n"
              << " \n";
}

// Names are kept by the space's object number, so colours sharing one space object share one
// resource entry on the page.
std::string PageContentGenerator::colorSpaceName(const MuPDFColor& color)
{
    pdf_obj* space = color.getColorSpaceObject();
    const int number = guarded([&](fz_context* ctx) { return pdf_to_num(ctx, space); });
    auto it = m_colorSpaceNames.find(number);
    if (it == m_colorSpaceNames.end())
        it = m_colorSpaceNames.emplace(number, realizeResource(space, "ColorSpace")).first;
    return it->second;
}

// Equal overprint states reuse the name made for the first of them.
std::string PageContentGenerator::extGStateName(const OverprintState& overprint)
{
    for (const auto& [state, name] : m_extGStateNames) {
        if (state == overprint)
            return name;
    }
    pdf_document* document = m_document;
    ObjHandle dictionary(guarded([&](fz_context* ctx) {
        pdf_obj* dict = pdf_new_dict(ctx, document, 4);
        fz_try(ctx) {
            if (overprint.stroke)
                pdf_dict_put_bool(ctx, dict, PDF_NAME(OP), 1);
            // In PDF an OP entry without op governs fills as well, so op is written even when it
            // is false.
            pdf_dict_put_bool(ctx, dict, PDF_NAME(op), overprint.fill);
            pdf_dict_put_int(ctx, dict, PDF_NAME(OPM), overprint.mode);
            pdf_dict_put(ctx, dict, PDF_NAME(Type), PDF_NAME(ExtGState));
        }
        fz_catch(ctx) {
            pdf_drop_obj(ctx, dict);
            fz_rethrow(ctx);
        }
        return dict;
    }));
    pdf_obj* direct = dictionary.get();
    ObjHandle indirect(guarded([&](fz_context* ctx) { return pdf_add_object(ctx, document, direct); }));
    const std::string name = realizeResource(indirect.get(), "ExtGState");
    m_extGStateNames.emplace_back(overprint, name);
    return name;
}

// Enters object under a fresh name and returns that name. The entry is a new reference to the
// object's number, so object must be an indirect reference. Earlier entries for the same object
// are not looked up; callers wanting one name per object keep it themselves.
std::string PageContentGenerator::realizeResource(pdf_obj* object, const char* type)
{
    pdf_obj* page = m_page;
    pdf_document* document = m_document;
    pdf_obj* resources = guarded([&](fz_context* ctx) {
        pdf_obj* r = pdf_dict_get(ctx, page, PDF_NAME(Resources));
        if (!pdf_is_dict(ctx, r))
            r = pdf_dict_put_dict(ctx, page, PDF_NAME(Resources), 4);
        pdf_obj* sub = pdf_dict_gets(ctx, r, type);
        if (!pdf_is_dict(ctx, sub))
            sub = pdf_dict_puts_dict(ctx, r, type, 4);
        return sub;
    });
    // Names are only ever added to a new page, so the search goes on from the last one made.
    for (int& counter = m_lastNames[type];;) {
        // The name takes the first letter of the type: the first XObject is FXX1, the first
        // ColorSpace FXC1, the first ExtGState FXE1. If FXX1 is already in the dictionary, the
        // loop moves on to FXX2.
        const std::string name = "FX" + std::string(1, type[0]) + std::to_string(++counter);
        const char* key = name.c_str();
        const bool taken = guarded([&](fz_context* ctx) { return pdf_dict_gets(ctx, resources, key) != nullptr; });
        if (taken)
            continue;
        guarded([&](fz_context* ctx) {
            pdf_obj* link = pdf_new_indirect(ctx, document, pdf_to_num(ctx, object), 0);
            fz_try(ctx)
                pdf_dict_puts(ctx, resources, key, link);
            fz_always(ctx)
                pdf_drop_obj(ctx, link);
            fz_catch(ctx)
                fz_rethrow(ctx);
        });
        return name;
    }
}

} // namespace mupdf

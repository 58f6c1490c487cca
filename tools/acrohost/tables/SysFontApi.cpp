/*
 * Offers plug-ins a short fixed list of system fonts, found by name, described, and turned into
 * font objects for content. A PDSysFont is not a pointer to anything but a position in that list
 * plus one, so it needs no release and systemFont checks its range before use.
 */
#include "PDF/MuPDF/Guarded.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/tables/Api.h"

#include <mupdf/fitz.h>

#include <cstring>
#include <iterator>

namespace acrohost::api {
namespace {

// The system's fonts are MuPDF's built-in ones.
struct SystemFont
{
    const char* name;
    const char* baseFont;
};

// Handles are made from positions in this array, from 1 to 3, so its order decides what a handle
// means.
constexpr SystemFont kSystemFonts[] = {
    {"Courier", "Courier"},
    {"Helvetica", "Helvetica"},
    {"TimesNewRoman", "Times-Roman"},
};

const SystemFont& systemFont(PDSysFont sysFont)
{
    const auto index = reinterpret_cast<std::uintptr_t>(sysFont);
    // Zero is the null handle that PDFindSysFont returns when it finds nothing, so it is refused
    // here.
    if (index < 1 || index > std::size(kSystemFonts))
        throw Failure("Unknown system font.");
    return kSystemFonts[index - 1];
}

bool isBuiltIn(const char* baseFont)
{
    return mupdf::guarded([&](fz_context* ctx) {
        int length = 0;
        // MuPDF can be built without some of its fonts, and the lookup then gives null.
        return fz_lookup_base14_font(ctx, baseFont, &length) != nullptr;
    });
}

void requireAttrs(const PDEFontAttrs* attrs, ASUns32 attrsSize)
{
    if (!attrs || attrsSize != sizeof(PDEFontAttrs))
        throw Failure("Font attributes need a record of " + std::to_string(sizeof(PDEFontAttrs)) + " bytes.");
}

} // namespace

// Found by name alone; null when the system has no font of that name.
PDSysFont PDFindSysFont(PDEFontAttrs* attrs, ASUns32 attrsSize, ASUns32 flags)
{
    requireAttrs(attrs, attrsSize);
    if (flags != 0)
        throw Failure("The host finds system fonts by name only.");
    const std::string name = hostState().atoms.text(attrs->name);
    for (std::size_t i = 0; i < std::size(kSystemFonts); ++i) {
        if (name == kSystemFonts[i].name && isBuiltIn(kSystemFonts[i].baseFont))
            return reinterpret_cast<PDSysFont>(i + 1);
    }
    return nullptr;
}

// Built-in fonts may be embedded freely.
void PDSysFontGetAttrs(PDSysFont sysFont, PDEFontAttrs* attrs, ASUns32 attrsSize)
{
    const SystemFont& font = systemFont(sysFont);
    requireAttrs(attrs, attrsSize);
    // Fields not set below read as zero.
    std::memset(attrs, 0, sizeof *attrs);
    attrs->name = hostState().atoms.fromString(font.name);
    attrs->type = hostState().atoms.fromString("Type1");
}

PDEFont PDEFontCreateFromSysFont(PDSysFont sysFont, ASUns32 flags)
{
    const SystemFont& font = systemFont(sysFont);
    constexpr ASUns32 known =
        kPDEFontCreateEmbedded | kPDEFontWillSubset | kPDEFontDoNotEmbed | kPDEFontCreateWithWidths;
    // Unknown bits are refused first, so the next check deals with known flags alone.
    if (flags & ~known)
        throw Failure("Unknown font creation flags " + std::to_string(flags) + ".");
    if ((flags & kPDEFontDoNotEmbed) && (flags & (kPDEFontCreateEmbedded | kPDEFontWillSubset)))
        throw Failure("A font cannot be embedded and not embedded.");
    // The font gets the base name, not the one plug-ins search by: TimesNewRoman becomes
    // Times-Roman.
    return hostState().pde.add(std::make_unique<PdeFont>(font.baseFont, flags));
}

} // namespace acrohost::api

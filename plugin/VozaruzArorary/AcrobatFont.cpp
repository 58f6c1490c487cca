/*
 * Looks up a system font by the name converter::transform gives for the kind, picks the embedding
 * its protection bits permit and wraps the host's font in an object that releases it.
 */
#include "plugin/VozaruzArorary/AcrobatFont.h"

#include "plugin/AcrobatAPI/Release.h"
#include "plugin/HostFrame.h"
#include "plugin/VozaruzArorary/PageConverter.h"
#include "plugin/sdk/PICalls.h"
#include "toolbox/error/event.h"
#include "toolbox/logger/log.h"

#include <stdexcept>

namespace acrobat {
namespace {

// Embedded whole when the font allows it, else the subset a content uses, or
// not at all.
ASUns32 creationFlags(const PDEFontAttrs& attrs)
{
    // Protection 0 ends here: no restriction, so the font is embedded whole. Only a restricted
    // font reaches the tests below.
    if (!(attrs.protection & kPDEFontEmbedRestricted))
        return kPDEFontCreateWithWidths | kPDEFontCreateEmbedded;
    if (attrs.protection & kPDEFontEmbedNothing)
        return kPDEFontDoNotEmbed;
    return kPDEFontCreateWithWidths | kPDEFontCreateEmbedded | kPDEFontWillSubset;
}

} // namespace

AcrobatFont::~AcrobatFont()
{
    // The pointer is null when the host failed to make the font, and there is then nothing to
    // release.
    if (m_font)
        releaseInDestructor([this] { PDERelease(m_font); });
}

AcrobatFontPtr makeFont(fvpipe::eFont kind)
{
    const toolbox::error::caller where("AcrobatFontPtr acrobat::AcrobatFactory::createFont(fvpipe::eFont)",
                                       std::this_thread::get_id());
    std::string name;
    PDEFont font = nullptr;
    runReportingRaise(
        [&] {
            name = converter::transform(kind);
            PDEFontAttrs attrs{};
            attrs.name = ASAtomFromString(name.c_str());
            const PDSysFont sysFont = PDFindSysFont(&attrs, sizeof attrs, 0);
            if (!sysFont)
                throw std::runtime_error("Can't find matching system font.");
            // The search filled in only the name. Without this call protection would still be 0
            // and creationFlags would embed every font whole.
            PDSysFontGetAttrs(sysFont, &attrs, sizeof attrs);
            font = PDEFontCreateFromSysFont(sysFont, creationFlags(attrs));
        },
        "Failed to create font", where, toolbox::error::event::show);
    toolbox::logger::debug() << "Created font for '" << name << "'";
    // After a host failure this wraps a null font, which createFont caches like any other, so that
    // kind is not tried again. An exception leaves nothing cached.
    return std::make_shared<AcrobatFont>(font);
}

} // namespace acrobat

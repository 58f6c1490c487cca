#pragma once

#include "pipe/messages.pb.h"
#include "plugin/AcrobatColor/AcrobatColor.h"
#include "plugin/sdk/PDTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace acrobat {

// A document's spot colours and the colours drawn into it. The document must
// outlive its manager.
class ColorManager
{
public:
    // Scans the document for its separation colours once.
    explicit ColorManager(PDDoc document);

    // Adds the Separation colour spaces written as a direct array under
    // "ColorSpace", or as a named entry of a "ColorSpace" dictionary in
    // "Resources", of any indirect dictionary or stream; a colorant met again
    // keeps the array met last. A host raise passes.
    void scanSeparationColors();
    // Empty for a name that is not known.
    ColorSpacePtr getKnownSeparation(const std::string& name) const;
    // By colorant name in byte order.
    std::vector<ColorSpacePtr> separationColors() const;

    // The colour space a wire description (a name or an array) stands for; a
    // description the host refuses is reported to the user and gives an empty
    // colour space. Each distinct description becomes one colour space of the
    // document, on its first use: marks ask for the same few on every sheet.
    ColorSpacePtr getColorSpace(const fvpipe::Variant& description);
    // std::runtime_error "Color has more components than its color space." for
    // more components than the colour space has or the host's colour holds.
    std::shared_ptr<Color> createColor(const fvpipe::Color& color);

private:
    void addSeparation(CosObj value);
    ColorSpacePtr convertColorSpace(const fvpipe::Variant& description);

    PDDoc m_document;
    std::map<std::string, ColorSpacePtr> m_separations;
    ColorSpacePtr m_rgb;
    ColorSpacePtr m_cmyk;
    // By the description's wire bytes.
    std::map<std::string, ColorSpacePtr> m_converted;
};

} // namespace acrobat

#pragma once

#include "pipe/messages.pb.h"
#include "plugin/sdk/PDETypes.h"

#include <memory>

namespace acrobat {

// A page-content font of the host, released with the object.
class AcrobatFont
{
public:
    // Adopts the caller's reference; font may be null.
    explicit AcrobatFont(PDEFont font)
        : m_font(font)
    {
    }
    virtual ~AcrobatFont();

    AcrobatFont(const AcrobatFont&) = delete;
    AcrobatFont& operator=(const AcrobatFont&) = delete;

    PDEFont font() const { return m_font; }

private:
    PDEFont m_font;
};

using AcrobatFontPtr = std::shared_ptr<AcrobatFont>;

// The system font of the kind as a page-content font, embedded as far as the
// font allows. A host failure is reported to the user and gives an empty
// font; std::runtime_error for a kind outside the three fonts, or when the
// system lacks the font.
AcrobatFontPtr makeFont(fvpipe::eFont kind);

} // namespace acrobat

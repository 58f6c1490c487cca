#pragma once

#include "plugin/sdk/ASTypes.h"

#include <string>

namespace acrobat::text {

// The host's copy of text in the Unicode format given (kUTF8 for UTF-8), up to
// its first zero byte.
std::string stringFromText(ASText text, ASUnicodeFormat format);

// A host text, destroyed with the object.
class HostText
{
public:
    // An empty text.
    HostText();
    // A text of the UTF-8 bytes.
    explicit HostText(const std::string& utf8);
    // Takes over a text the host made.
    static HostText adopting(ASText text) { return HostText(text); }
    ~HostText();

    HostText(const HostText&) = delete;
    HostText& operator=(const HostText&) = delete;

    ASText text() const { return m_text; }
    std::string utf8() const { return stringFromText(m_text, kUTF8); }

private:
    explicit HostText(ASText text)
        : m_text(text)
    {
    }

    ASText m_text;
};

} // namespace acrobat::text

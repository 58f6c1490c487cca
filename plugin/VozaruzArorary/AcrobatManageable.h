#pragma once

#include <string>

// An object of the plug-in as the application names it: its kind, "_" and a
// decimal number counted per kind from 0 ("document_0", "ostream_3").
using AcrobatHandle = std::string;

namespace acrobat {

// The kinds of handles.
namespace handleKind {
inline constexpr const char* document = "document";
inline constexpr const char* outputStream = "ostream";
inline constexpr const char* drawingContext = "drawingcontext";
} // namespace handleKind

// The base of every object registered under a handle.
class AcrobatManageable
{
public:
    explicit AcrobatManageable(AcrobatHandle handle)
        : m_handle(std::move(handle))
    {
    }
    virtual ~AcrobatManageable() = default;

    AcrobatManageable(const AcrobatManageable&) = delete;
    AcrobatManageable& operator=(const AcrobatManageable&) = delete;

    const AcrobatHandle& handle() const { return m_handle; }

private:
    const AcrobatHandle m_handle;
};

} // namespace acrobat

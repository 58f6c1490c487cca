#pragma once

#include <utility>

typedef struct pdf_obj pdf_obj;
typedef struct pdf_document pdf_document;
typedef struct pdf_page pdf_page;
typedef struct fz_stream fz_stream;
typedef struct fz_output fz_output;
typedef struct fz_device fz_device;
typedef struct fz_colorspace fz_colorspace;
typedef struct fz_image fz_image;

namespace mupdf {

// Releases one reference on the calling thread's context; never throws.
// Defined in Handle.cpp for every type used with Handle (fz_buffer too, which
// cannot be named here: MuPDF declares it as an unnamed struct).
template <class T>
struct Dropper
{
    void operator()(T* object) const noexcept;
};

// Owns one reference to a MuPDF object.
template <class T>
class Handle
{
public:
    Handle() = default;
    explicit Handle(T* owned)
        : m_ptr(owned)
    {
    }
    ~Handle() { reset(); }

    Handle(Handle&& other) noexcept
        : m_ptr(other.release())
    {
    }
    Handle& operator=(Handle&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    T* get() const { return m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }

    T* release() { return std::exchange(m_ptr, nullptr); }

    void reset(T* owned = nullptr)
    {
        if (T* old = std::exchange(m_ptr, owned))
            Dropper<T>{}(old);
    }

private:
    T* m_ptr = nullptr;
};

using ObjHandle = Handle<pdf_obj>;
using DocumentHandle = Handle<pdf_document>;
using PageHandle = Handle<pdf_page>;
using StreamHandle = Handle<fz_stream>;
using OutputHandle = Handle<fz_output>;
using DeviceHandle = Handle<fz_device>;
using ImageHandle = Handle<fz_image>;

} // namespace mupdf

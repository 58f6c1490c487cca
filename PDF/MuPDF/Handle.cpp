/*
 * Supplies the drop call for each type specialised here. The context is fetched when the reference
 * is released, so a Handle stores nothing but its pointer. The template's operator has no general
 * definition, so a Handle of a type without a specialisation fails to link.
 */
#include "PDF/MuPDF/Handle.h"

#include "PDF/MuPDF/Context.h"

#include <mupdf/fitz.h>
#include <mupdf/pdf.h>

namespace mupdf {

template <>
void Dropper<pdf_obj>::operator()(pdf_obj* object) const noexcept
{
    pdf_drop_obj(context(), object);
}

template <>
void Dropper<pdf_document>::operator()(pdf_document* document) const noexcept
{
    pdf_drop_document(context(), document);
}

template <>
void Dropper<pdf_page>::operator()(pdf_page* page) const noexcept
{
    // A pdf_page is released through super, the fz_page embedded in it, which is what fz_drop_page
    // takes.
    fz_drop_page(context(), &page->super);
}

template <>
void Dropper<fz_buffer>::operator()(fz_buffer* buffer) const noexcept
{
    fz_drop_buffer(context(), buffer);
}

template <>
void Dropper<fz_stream>::operator()(fz_stream* stream) const noexcept
{
    fz_drop_stream(context(), stream);
}

template <>
void Dropper<fz_output>::operator()(fz_output* output) const noexcept
{
    fz_drop_output(context(), output);
}

template <>
void Dropper<fz_colorspace>::operator()(fz_colorspace* space) const noexcept
{
    fz_drop_colorspace(context(), space);
}

template <>
void Dropper<fz_image>::operator()(fz_image* image) const noexcept
{
    fz_drop_image(context(), image);
}

template <>
void Dropper<fz_device>::operator()(fz_device* device) const noexcept
{
    fz_drop_device(context(), device);
}

} // namespace mupdf

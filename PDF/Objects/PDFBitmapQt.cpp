/*
 * Holds a deep copy of the image, so later changes to the caller's pixels do not show here.
 */
#include "PDF/Objects/PDFBitmapQt.h"

namespace pdf {

PDFBitmapQt::PDFBitmapQt(const QImage& image)
    : m_image(image.copy())
{
}

const QImage& PDFBitmapQt::getImage() const
{
    return m_image;
}

int PDFBitmapQt::getWidth() const
{
    return m_image.width();
}

int PDFBitmapQt::getHeight() const
{
    return m_image.height();
}

} // namespace pdf

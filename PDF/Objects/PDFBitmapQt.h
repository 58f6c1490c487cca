#pragma once

#include "PDF/Objects/IPDFBitmap.h"

#include <QImage>

namespace pdf {

// A bitmap over a copy of a Qt image.
class PDFBitmapQt : public IPDFBitmap
{
public:
    explicit PDFBitmapQt(const QImage& image);

    const QImage& getImage() const override;
    int getWidth() const override;
    int getHeight() const override;

private:
    QImage m_image;
};

} // namespace pdf

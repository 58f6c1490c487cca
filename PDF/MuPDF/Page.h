#pragma once

#include "PDF/MuPDF/PageGeometry.h"
#include "PDF/Objects/PDFPageBase.h"

namespace mupdf {

class Document;

// A page of a MuPDF document. Rotation and boxes are read once and kept; the
// raster weight is measured on first request.
class Page : public pdf::PDFPageBase
{
public:
    Page(pdf::IPDFDocument* document, std::uint64_t index);

    // Reads rotation and boxes unless that has already succeeded.
    void initialize() const;
    // Takes rotation and boxes as the caller knows them, without reading.
    void initialize(const PageGeometry& geometry);

    void preload() const override;
    pdf::RectTemplate<double> getBox(pdf::ePageBoxType type) const override;
    pdf::eRotation getRotation() const override;
    double getRastersWeight() const override;
    bool hasAnnotations() const override;

    // The document this page belongs to; pages are made only by mupdf::Document.
    const Document& document() const;
    pdf_obj* dictionary() const;
    // The size of the page's user space unit in points (1 unless /UserUnit says otherwise).
    double userUnit() const;

private:
    mutable PageGeometry m_geometry;
    mutable double m_rastersWeight = -1.0;
    mutable bool m_initialized = false;
};

} // namespace mupdf

#pragma once

#include "PDF/MuPDF/GlyphForms.h"
#include "PDF/MuPDF/InputDocument.h"
#include "PDF/MuPDF/PageContentGenerator.h"
#include "PDF/MuPDF/PageGeometry.h"
#include "PDF/MuPDF/PageObjects.h"
#include "PDF/Objects/PDFOStreamBase.h"

#include <QByteArray>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace mupdf {

class Document;
class MuPDFDocumentColorManager;

// Writes a new PDF: pages opened and closed one at a time, source pages
// placed as Form XObjects made once per source page, marks and rules drawn
// as paths and images, texts as forms made once per text from glyph forms
// made once per glyph. The path "MEMORY" keeps the result in memory only.
class OStream : public pdf::PDFOStreamBase
{
public:
    explicit OStream(std::string path);
    ~OStream() override;

    void beginPage(const pdf::RectTemplate<double>& mediaBox, pdf::eRotation rotation) override;
    void setPageBox(pdf::ePageBoxType type, const pdf::RectTemplate<double>& box) override;
    void addPageFreeform(const pdf::OStreamPageParamsEx& params) override;
    void addLine(const pdf::OStreamLineParams& params) override;
    void addRect(const pdf::OStreamRectParams& params) override;
    std::int32_t addBitmap(const pdf::OStreamBitmapParams& params) override;
    void addPath(const pdf::OStreamPathParams& params) override;
    // Each distinct glyph outline is one Form XObject of the output, and so is
    // each distinct text placed from them.
    void addGlyphs(const pdf::OStreamGlyphsParams& params) override;
    void endPage() override;
    pdf::IPDFDocumentPtr finalizeAndReturnDocument() override;

    // Places JPEG bytes (with an ICC profile when not empty) by the matrix of
    // the unit square; answers the number of JPEG bytes the page now carries.
    std::int32_t addJPEG(const QByteArray& jpeg, const QByteArray& iccProfile, const pdf::Transform2D& matrix);

private:
    // A page's rotation and boxes as written into its dictionary.
    struct WrittenGeometry
    {
        int rotation = 0;
        PageBoxes boxes{};
    };

    struct OpenPage
    {
        ObjHandle dictionary;
        std::vector<PageObject> objects;
        WrittenGeometry geometry;
    };

    // Refuses calls that need an open page (or none after finalisation).
    OpenPage& openPage(const char* operation);
    MuPDFDocumentColorManager& colorManager();
    InputDocument& fetchDocumentInput(const Document& source);
    // A file written without what could not be read of a source (its file
    // was cut or rewritten since it was opened) would lose it without a word.
    void refuseUnreadInputs() const;
    int fetchXObjectNumberForPage(const pdf::IPDFPageConstPtr& page);

    std::string m_path;
    std::shared_ptr<Document> m_output;
    std::optional<OpenPage> m_page;
    // Of every finished page, handed to the finished document.
    std::vector<WrittenGeometry> m_pages;
    ContentStreams m_contentStreams;
    GlyphForms m_glyphForms;
    // The colour a new path starts with before anything is set.
    MuPDFColor m_defaultGray;
    std::map<std::string, InputDocument> m_inputs;
};

} // namespace mupdf

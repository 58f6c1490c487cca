#pragma once

#include "PDF/MuPDF/EngineMessages.h"
#include "PDF/MuPDF/Handle.h"
#include "PDF/MuPDF/PageGeometry.h"
#include "PDF/MuPDF/PageMap.h"
#include "PDF/Objects/PDFDocumentBase.h"

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

namespace mupdf {

// A PDF document of the in-process engine. Every page is read when the
// document is made, so a malformed page fails the load.
class Document : public pdf::PDFDocumentBase
{
public:
    // A new document without pages.
    Document();
    // Loads a file; the path (UTF-8) becomes the file name.
    explicit Document(const std::string& path);
    // Loads bytes held in memory; `name` plays the file name.
    Document(const QByteArray& data, const std::string& name);
    // Loads the file open at the descriptor through a duplicate of it; `name`
    // plays the file name.
    Document(int descriptor, const std::string& name);
    // Adopts a finished MuPDF document whose pages' geometry is known, one per page.
    Document(DocumentHandle document, const std::vector<PageGeometry>& pages);
    ~Document() override;

    pdf_document* getDocument() const { return m_document.get(); }
    // Where MuPDF's messages about this document go; see MessageScope.
    DocumentMessages& messages() const { return *m_messages; }
    // The page's dictionary, borrowed; null when there is no page at index.
    pdf_obj* pageDictionary(std::uint64_t index) const;

    std::string getFilename() const override;
    void insertPageAtIndex(const pdf::IPDFPagePtr& page, std::int32_t index) override;
    void removePageAtIndex(std::uint64_t index) override;
    std::string getValueFromInfoDictionary(const std::string& key) const override;
    void readXMPData(QByteArray& xmp) const override;
    pdf::IPDFDocumentColorManagerPtr getColorManager() override;
    bool wasRepaired() const override;
    std::uint64_t missingObjects() const override;
    // Fills the new slots and reads each new page at once.
    void resetPagePlaceholders(std::uint64_t count) override;
    void initializePagePointer(pdf::PDFPageBasePtr& slot, std::uint64_t index) override;

    // Writes the whole document; the old file is replaced only once all is written.
    void saveToFile(const std::string& path);

private:
    // Made first: opening a document already reports.
    std::unique_ptr<DocumentMessages> m_messages;
    DocumentHandle m_document;
    PageMap m_pageMap;
    pdf::IPDFDocumentColorManagerPtr m_colorManager;
    std::string m_filename;
};

} // namespace mupdf

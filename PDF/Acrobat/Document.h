#pragma once

#include "PDF/Acrobat/RemoteObject.h"
#include "PDF/Objects/PDFDocumentBase.h"

#include <memory>
#include <string>

namespace acrobat {

class DocumentColorManager;

// The source path that stands for the document active in the host editor.
inline const std::string kActiveDocumentName = "RemoteSourceDocument";

// A document kept by the plug-in under a handle: the document active in the
// host editor, a file it opened, a new one, or the result of an output stream.
// Its page table is sized once from the plug-in's page count and changes only
// through this object.
class Document : public pdf::PDFDocumentBase, public RemoteObject<fvpipe::RequestDocumentFree>
{
public:
    // Has the plug-in open the document. Its file name is `name` when given;
    // else, for "RemoteSourceDocument" it is asked for later, for a path it is
    // that path.
    Document(TransportPtr transport, fvpipe::eDocumentCommand command, const std::string& data,
             const std::string& name = {});
    // A document the plug-in already keeps under `handle`.
    Document(TransportPtr transport, const std::string& handle);
    ~Document() override;

    // The handle.
    std::string getId() override;
    // Asked for once: the host's display path as a /Volumes path, or
    // "acrobat://<handle>.pdf" for a document without a file of its own.
    std::string getFilename() const override;
    // `index` is clamped to the page table, where the plug-in puts the page.
    void insertPageAtIndex(const pdf::IPDFPagePtr& page, std::int32_t index) override;
    void removePageAtIndex(std::uint64_t index) override;
    std::string getValueFromInfoDictionary(const std::string& key) const override;
    void readXMPData(QByteArray& xmp) const override;
    pdf::IPDFDocumentColorManagerPtr getColorManager() override;
    void initializePagePointer(pdf::PDFPageBasePtr& slot, std::uint64_t index) override;

    // The plug-in brings the document up in the host once the application has disconnected.
    void showInAcrobat();

private:
    // Sizes the page table from the plug-in's page count.
    void readPageCount();

    mutable std::string m_filename;
    std::shared_ptr<DocumentColorManager> m_colorManager;
};

} // namespace acrobat

#pragma once

#include "PDF/Acrobat/RemoteObject.h"
#include "PDF/Objects/Color.h"
#include "PDF/Objects/IPDFDocumentColorManager.h"

namespace acrobat {

class Document;

// The colour service of a document the plug-in keeps; valid while the document exists.
class DocumentColorManager : public pdf::IPDFDocumentColorManager, public Transportable
{
public:
    DocumentColorManager(TransportPtr transport, const Document* document);

    // In the order the plug-in lists them.
    std::vector<pdf::ColorSpacePtr> separationColors() const override;
    // The colour after the host's conversion into its own representation and back.
    pdf::ColorPtr colorDoubleConvert(const pdf::ColorPtr& color) const;

private:
    const Document* m_document;
};

} // namespace acrobat

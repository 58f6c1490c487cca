#pragma once

#include "pipe/messages.pb.h"
#include "plugin/AcrobatAPI/CosDictionary.h"
#include "plugin/VozaruzArorary/AcrobatManageable.h"
#include "plugin/VozaruzArorary/AcrobatPage.h"
#include "plugin/sdk/PDTypes.h"

#include <cstddef>
#include <memory>
#include <string>

namespace acrobat {

class ColorManager;

// A document of the host that the application works with, holding one host
// reference to it. Pages are asked of the host each time, indices from 0.
class AcrobatDocument : public AcrobatManageable
{
public:
    // Takes a reference to a document the host has open.
    AcrobatDocument(const AcrobatHandle& handle, PDDoc document);
    // Makes a new empty document, shown with title when shown; a host failure
    // is reported to the user and leaves the object without a document.
    AcrobatDocument(const AcrobatHandle& handle, const std::string& title);
    ~AcrobatDocument() override;

    // Made with its first use: the document is scanned once for its spot colours.
    std::shared_ptr<ColorManager> colorManager() const;

    // Shows the document in a new window of the host, titled with the title;
    // the window keeps the document open after this object is gone.
    void openInAcrobat();

    // A new page with the media box after page afterIndex (-1: first).
    AcrobatPagePtr createPage(const fvpipe::Rect& mediaBox, int afterIndex);
    // std::runtime_error "Requested page index is out of bounds." past the last page.
    AcrobatPagePtr getPageAtIndex(std::size_t index);
    // Copies the page (of any open document) so that it lands at atIndex;
    // from 0 or less it goes first. A host failure is reported to the user.
    void insertPageAtIndex(const AcrobatPagePtr& page, int atIndex);
    // A host failure is reported to the user.
    void removePageAtIndex(std::size_t index);

    // Empty for a new document, whose file is a temporary one ending in ".tmp".
    std::string getFilePath() const;
    std::size_t getPagesCount() const;
    std::string getXMPData() const;
    // The text of the document information entry; empty when it has none.
    std::string getValueFromInfo(const std::string& key) const;

    PDDoc getPDDoc() const { return m_document; }
    CosDoc getCosDoc() const;
    std::shared_ptr<cos::dictionary> catalog() const;
    bool canBeCopied() const;

private:
    PDDoc m_document = nullptr;
    const std::string m_title;
    mutable std::shared_ptr<ColorManager> m_colorManager;
};

// Whether the document allows its pages to be copied.
bool pagesMayBeCopied(PDDoc document);

} // namespace acrobat

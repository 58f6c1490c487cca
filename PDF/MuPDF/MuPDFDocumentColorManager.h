#pragma once

#include "PDF/MuPDF/Handle.h"
#include "PDF/MuPDF/MuPDFColor.h"
#include "PDF/Objects/Color.h"
#include "PDF/Objects/IPDFDocumentColorManager.h"

#include <map>
#include <string>

namespace mupdf {

class Document;

// The colour service of one MuPDF document: the Separation spaces its pages
// use, found once, and the translation between engine-neutral colours and
// colours of this document.
class MuPDFDocumentColorManager : public pdf::IPDFDocumentColorManager
{
public:
    // Reads nothing of the document, so a holder of its lock may make it.
    explicit MuPDFDocumentColorManager(Document& document);

    // One space per colorant, in colorant-name order; converted anew each call.
    // Takes the document's lock; the first call scans the pages for the spaces.
    std::vector<pdf::ColorSpacePtr> separationColors() const override;

    // The description as a new indirect object of this document.
    ObjHandle createColorspaceObject(const pdf::ColorSpacePtr& space) const;
    // An empty pointer gives the null colour. Each distinct space (told apart by
    // its whole description) becomes one object of this document, made on its
    // first use and shared by every colour in it after.
    MuPDFColor colorFromPDFColor(const pdf::ColorPtr& color) const;
    // The null colour gives an empty pointer.
    pdf::ColorPtr pdfColorFromMuPDFColor(const MuPDFColor& color) const;

private:
    // Under the document's lock.
    void scanForSeparationColorspaces() const;
    void examine(pdf_obj* object) const;

    Document& m_document;
    // Filled by the first separationColors, under the document's lock.
    mutable bool m_scanned = false;
    mutable std::map<std::string, ObjHandle> m_separations;
    // The spaces colorFromPDFColor converted, by the exact form of their
    // descriptions, each as a colour without values. Used only by the thread
    // writing the document.
    mutable std::map<std::string, MuPDFColor> m_convertedSpaces;
    // The spaces met last, by identity, the oldest first: a sheet's marks hand
    // one space to many drawings, which then need no exact form. Each is kept
    // alive here, so no other space can take its address.
    struct RecentSpace
    {
        pdf::ColorSpacePtr space;
        std::map<std::string, MuPDFColor>::const_iterator converted;
    };
    static constexpr std::size_t kRecentSpaces = 8;
    mutable std::vector<RecentSpace> m_recentSpaces;
};

} // namespace mupdf

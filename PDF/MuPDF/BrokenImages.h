#pragma once

#include "PDF/MuPDF/Handle.h"
#include "PDF/MuPDF/NestingDepth.h"

#include <unordered_set>
#include <vector>

namespace mupdf {

// While it lives, every image of a page that MuPDF cannot load (an
// undecodable JPX image, an image object that is no stream) is found in
// MuPDF's store as a transparent stand-in, so that running the page draws
// everything else instead of failing at the first broken image. Images are
// looked for in the page's resources and, through them, in its forms.
class BrokenImageStandIns
{
public:
    BrokenImageStandIns(pdf_document* document, pdf_obj* page);

    BrokenImageStandIns(const BrokenImageStandIns&) = delete;
    BrokenImageStandIns& operator=(const BrokenImageStandIns&) = delete;

    // How many images are stood in for.
    std::size_t count() const { return m_standIns.size(); }

private:
    void walkResources(pdf_obj* resources);
    void standInIfBroken(pdf_obj* image);

    pdf_document* m_document;
    // Kept here, so the store cannot drop them while the page runs.
    std::vector<ImageHandle> m_standIns;
    std::unordered_set<pdf_obj*> m_walked;
    NestingDepth m_depth;
};

} // namespace mupdf

#pragma once

#include "PDF/MuPDF/ContentWriter.h"
#include "PDF/MuPDF/PageObjects.h"

#include <QByteArray>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace mupdf {

// Content streams already in an output document: pages whose content is the
// same (every sheet of a 1-up job, say) share one. Known by the SHA-256 digest
// of their text; the last few also by their text, which sheets repeating in
// turn match without a digest. A copy of every page's text would grow with the job.
struct ContentStreams
{
    std::map<QByteArray, int> byDigest;
    // Newest last.
    std::deque<std::pair<std::string, int>> recent;
};

// Writes the objects of a new output page into its content stream and names
// what they use in the page's resources ("FX" + first letter of the resource
// type + a counter from 1). Colour spaces and ExtGState dictionaries are named
// once per page.
class PageContentGenerator
{
public:
    PageContentGenerator(pdf_document* document, pdf_obj* page, ContentStreams& streams);

    // Nothing is written for a page without objects. Throws the program's
    // exception "Specified color space is not supported." for a colour of
    // another family than the device, CIE, ICC-based and Separation ones.
    void generateContent(const std::vector<PageObject>& objects);

    // The text of the content stream; valid after generateContent.
    const std::string& content() const { return m_content.text(); }

private:
    static constexpr std::size_t kRecentStreams = 4;

    // The object number of the stream with this text, added when there is none.
    int streamNumber(const std::string& text);
    void process(const PathObject& path);
    void process(const ImageObject& image);
    void process(const PlacedPageObject& placement);
    void processGraphics(const GraphicsState& state);
    void pushColor(const MuPDFColor& color, bool stroke);
    std::string colorSpaceName(const MuPDFColor& color);
    std::string extGStateName(const OverprintState& overprint);
    // Enters the indirect object under a new name of the type's sub-dictionary.
    std::string realizeResource(pdf_obj* object, const char* type);

    pdf_document* m_document;
    pdf_obj* m_page;
    ContentStreams& m_streams;
    ContentWriter m_content;
    std::map<int, std::string> m_colorSpaceNames;
    // The counter of the last name made, by resource type.
    std::map<std::string, int> m_lastNames;
    std::vector<std::pair<OverprintState, std::string>> m_extGStateNames;
};

} // namespace mupdf

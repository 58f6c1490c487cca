/*
 * Implements a document in memory whose pages are specs held by shared pointers. FakeDocument
 * keeps its list of specs in step with the page slots of PDFDocumentBase, and
 * initializePagePointer makes a FakePage from the spec at the same index. Page and document then
 * share that spec, so a test that edits it changes what the page answers.
 */
#include "tests/PDF/Objects/FakeEngine.h"

#include <stdexcept>

namespace pdf::test {

FakePageSpec& FakePageSpec::with(ePageBoxType type, const RectTemplate<double>& box)
{
    // The type's value is the index and operator[] does not check it, so it must be below five.
    boxes[static_cast<std::size_t>(type)] = box;
    return *this;
}

FakePageSpec fakePage(const RectTemplate<double>& media, eRotation rotation)
{
    FakePageSpec spec;
    spec.boxes.fill(media);
    spec.rotation = rotation;
    return spec;
}

FakePage::FakePage(IPDFDocument* document, std::uint64_t index, std::shared_ptr<FakePageSpec> spec)
    : PDFPageBase(document, index)
    , m_spec(std::move(spec))
{
}

RectTemplate<double> FakePage::getBox(ePageBoxType type) const
{
    if (m_spec->broken)
        throw std::runtime_error("page cannot be loaded");
    return m_spec->boxes.at(static_cast<std::size_t>(type));
}

FakeDocument::FakeDocument(std::vector<FakePageSpec> pages, QByteArray xmp, std::map<std::string, std::string> info)
    : m_xmp(std::move(xmp))
    , m_info(std::move(info))
{
    for (FakePageSpec& page : pages)
        m_specs.push_back(std::make_shared<FakePageSpec>(page));
    resetPagePlaceholders(m_specs.size());
}

void FakeDocument::insertPageAtIndex(const IPDFPagePtr& page, std::int32_t index)
{
    // Just the media box and the rotation are taken over: the new page's other boxes equal its
    // media box and its annotation flag is false, whatever the given page had.
    auto spec = std::make_shared<FakePageSpec>(fakePage(page->getBox(ePageBoxType::MediaBox), page->getRotation()));
    m_specs.insert(m_specs.begin() + index, spec);
    insertPagePointer(std::uint64_t(index));
}

void FakeDocument::removePageAtIndex(std::uint64_t index)
{
    m_specs.erase(m_specs.begin() + std::ptrdiff_t(index));
    removePagePointer(index);
}

std::string FakeDocument::getValueFromInfoDictionary(const std::string& key) const
{
    const auto found = m_info.find(key);
    return found == m_info.end() ? std::string() : found->second;
}

void FakeDocument::initializePagePointer(PDFPageBasePtr& slot, std::uint64_t index)
{
    ++m_pagesMade;
    slot = std::make_shared<FakePage>(this, index, m_specs.at(index));
}

} // namespace pdf::test

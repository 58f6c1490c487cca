/*
 * Wraps host pages and their editable content so that each acquire is paired with a release in a
 * destructor. Box types from the pipe messages are turned into the host's box names before each
 * box call.
 */
#include "plugin/AcrobatAPI/PDPage.h"

#include "plugin/AcrobatAPI/Release.h"
#include "plugin/VozaruzArorary/PageConverter.h"
#include "plugin/sdk/PICalls.h"

namespace acrobat::pd {

page::page(PDPage handle, bool acquire)
    : m_handle(handle)
{
    if (acquire)
        PDPageAcquire(m_handle);
}

page::~page()
{
    releaseInDestructor([this] { PDPageRelease(m_handle); });
}

PDRotate page::rotation() const
{
    return PDPageGetRotate(m_handle);
}

void page::setRotation(PDRotate rotation)
{
    PDPageSetRotate(m_handle, rotation);
}

ASFixedRect page::box(fvpipe::eBoxType type) const
{
    const ASAtom name = converter::transform(type);
    ASFixedRect box{};
    PDPageGetBox(m_handle, name, &box);
    return box;
}

void page::setBox(fvpipe::eBoxType type, const ASFixedRect& box)
{
    PDPageSetBox(m_handle, converter::transform(type), box);
}

std::shared_ptr<cos::dictionary> page::asCos() const
{
    return std::make_shared<cos::dictionary>(PDPageGetCosObj(m_handle), true);
}

std::shared_ptr<cos::object> page::contents() const
{
    // Read straight from the page dictionary, unlike the resources, for which the host is asked
    // because they may be inherited.
    return asCos()->cosObjForKey(cos::constants::contents);
}

std::shared_ptr<cos::dictionary> page::resources() const
{
    return cos::detail::borrowed<cos::dictionary>(PDPageGetCosResources(m_handle));
}

// The content is released by page and extension, so both are kept. No reference to the page is
// taken here: the caller keeps it valid until this object is gone.
pageContent::pageContent(PDPage page, ASExtension extension)
    : m_page(page)
    , m_extension(extension)
    , m_content(PDPageAcquirePDEContent(page, extension))
{
}

pageContent::~pageContent()
{
    releaseInDestructor([this] { PDPageReleasePDEContent(m_page, m_extension); });
}

} // namespace acrobat::pd

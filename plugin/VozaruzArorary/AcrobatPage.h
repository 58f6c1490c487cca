#pragma once

#include "pipe/messages.pb.h"
#include "plugin/AcrobatAPI/PDPage.h"

#include <memory>

namespace acrobat {

// One page of a host document as the pipe's page requests see it. Copies
// share the page.
class AcrobatPage
{
public:
    explicit AcrobatPage(std::shared_ptr<pd::page> page);
    virtual ~AcrobatPage() = default;

    fvpipe::Rect getBox(fvpipe::eBoxType type) const;
    void setBox(fvpipe::eBoxType type, const fvpipe::Rect& rect);
    fvpipe::eRotation getRotation() const;
    void setRotation(fvpipe::eRotation rotation);

    // How much raster image data the page draws: for each image, nested forms
    // included, max(sample width, box width) × max(sample height, box height),
    // the box in the space of the content that holds the image. A host error
    // is reported as a warning and ends the sum where it stands.
    double getRastersWeight() const;

    // Whether the page's "Annots" is an array with at least one element.
    bool hasAnnotations() const;

    std::shared_ptr<pd::page> pageObject() const { return m_page; }

private:
    std::shared_ptr<pd::page> m_page;
};

using AcrobatPagePtr = std::shared_ptr<AcrobatPage>;

} // namespace acrobat

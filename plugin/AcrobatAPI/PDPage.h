#pragma once

#include "pipe/messages.pb.h"
#include "plugin/AcrobatAPI/CosDictionary.h"
#include "plugin/sdk/PDETypes.h"
#include "plugin/sdk/PDTypes.h"

#include <memory>

namespace acrobat::pd {

// A page of a host document, holding one host reference to it.
class page
{
public:
    // acquire: take a further reference; without it the wrapper adopts the
    // caller's.
    page(PDPage handle, bool acquire);
    ~page();

    page(const page&) = delete;
    page& operator=(const page&) = delete;

    PDPage pdPage() const { return m_handle; }

    PDRotate rotation() const;
    void setRotation(PDRotate rotation);

    // The box as the host gives it; std::runtime_error for a type outside the
    // five boxes.
    ASFixedRect box(fvpipe::eBoxType type) const;
    void setBox(fvpipe::eBoxType type, const ASFixedRect& box);

    // The page dictionary.
    std::shared_ptr<cos::dictionary> asCos() const;
    // The page's "Contents" entry (a stream or an array of streams); empty when absent.
    std::shared_ptr<cos::object> contents() const;
    // The resources the page uses, inherited ones included; empty when it has none.
    std::shared_ptr<cos::dictionary> resources() const;

private:
    PDPage m_handle;
};

// The editable content of a page, acquired for an extension while the object
// lives.
class pageContent
{
public:
    pageContent(PDPage page, ASExtension extension);
    ~pageContent();

    pageContent(const pageContent&) = delete;
    pageContent& operator=(const pageContent&) = delete;

    PDEContent content() const { return m_content; }

private:
    PDPage m_page;
    ASExtension m_extension;
    PDEContent m_content;
};

} // namespace acrobat::pd

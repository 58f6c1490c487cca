#pragma once

#include "PDF/Jobs/TextDrawParams.h"
#include "PDF/Objects/EnginePointers.h"
#include "PDF/Types/Geometry.h"

#include <utility>

namespace pdf {

// Draws texts onto the page an output stream is writing. One thread at a time.
class IPDFTextPresenter
{
public:
    explicit IPDFTextPresenter(IPDFOStreamPtr stream)
        : m_stream(std::move(stream))
    {
    }
    virtual ~IPDFTextPresenter() = default;

    IPDFTextPresenter(const IPDFTextPresenter&) = delete;
    IPDFTextPresenter& operator=(const IPDFTextPresenter&) = delete;

    // The text's bounding box in the font engine's units, unscaled.
    virtual SizeTemplate<int> measureText(const TextDrawParams& params) = 0;
    virtual void drawText(const TextDrawParams& params) = 0;

protected:
    IPDFOStreamPtr m_stream;
};

} // namespace pdf

#pragma once

#include "PDF/Jobs/IPDFTextPresenter.h"

class QFont;

namespace pdf {

// Writes texts as filled outlines, not as PDF text: no font goes into the output.
// The text is laid out in "Arial" (Liberation Sans here), scaled so that the
// outline of "Zxy" is as tall as the font size, and placed into its target by
// angle and alignment, optionally over a filled background. The outlines go to
// the stream glyph by glyph, so that a glyph repeated on every sheet is written once.
class PDFTextPresenterCurves : public IPDFTextPresenter
{
public:
    using IPDFTextPresenter::IPDFTextPresenter;

    SizeTemplate<int> measureText(const TextDrawParams& params) override;
    void drawText(const TextDrawParams& params) override;

private:
    // Also takes the size's scale.
    QFont presenterFont(double pointSize);

    double m_scale = 1.0;
};

} // namespace pdf

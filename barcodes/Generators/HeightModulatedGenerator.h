#pragma once

#include "barcodes/IGenerator.h"
#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/IFix.h"
#include "barcodes/Properties/MainText.h"

#include <zint.h>

#include <string>
#include <vector>

namespace BarcodesLib {

// A postal code whose bars differ in height: zint lays out three rows
// (ascender part, tracker, descender part) or two (upper and lower part), each
// bar one dark column followed by one light one. Bars are drawn with the
// kind's bar width, the light columns with its gap, and each row gets its own
// height. There is no text line.
class HeightModulatedGenerator : public IGenerator, public MainText, public Generator1D, public BarHeight, public IFix
{
public:
    // 30 bar widths wide when zint refuses the text.
    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    // The kind's text rules, then whether zint encodes the repaired text.
    int Validate() const override;
    BarcodeData make() const;

    std::string fixedMainText() const override { return DoFixData(mainText()); }
    void Fix() override;

    // The kind's repair rule.
    virtual std::string DoFixData(const std::string& text) const = 0;
    // The zint symbology of the kind.
    virtual int symbology() const = 0;

    // The rows' heights at the current bar height, top first: the tracker (or
    // the lower part) is a fixed share of it.
    std::vector<double> rowHeights() const;
    double gap() const { return m_gap; }

protected:
    struct Layout
    {
        double barWidth;
        double gap;
        double defaultHeight;
        // The tracker's (three rows) or the lower part's (two rows) share of the bar height.
        double shortPart;
        int rows;
    };

    HeightModulatedGenerator(const Layout& layout, const std::string& sampleText);

    // A `Validation::eCode` for the kind's own rules on the main text as set.
    virtual int validateText(const std::string& text) const = 0;
    // What zint is given of the repaired text.
    virtual std::string zintText(const std::string& fixedText) const { return fixedText; }

private:
    double m_gap;
    double m_shortPart;
    int m_rows;
};

} // namespace BarcodesLib

#pragma once

#include "barcodes/Properties/BarHeight.h"
#include "barcodes/Properties/Generator1D.h"
#include "barcodes/Properties/SimpleText.h"
#include "barcodes/gs1/GS1Data.h"
#include "barcodes/gs1/IDataBarExpandedStacked.h"

namespace BarcodesLib {

// A GS1 element list as a DataBar Expanded symbol with its element text.
class BaseDataBarExpandedGenerator : public BaseGS1Data, public BaseSimpleText, public Generator1D, public BarHeight
{
public:
    // Millimetres: a 10 mil module, bars 34 modules high.
    static constexpr double sdDefLineWidth = 0.254;
    static constexpr double sdDefLineHeight = 8.636;

    // The printed line is the element text, the same that is encoded.
    std::string simpleText() const override { return BaseGS1Data::simpleText(); }

protected:
    explicit BaseDataBarExpandedGenerator(const std::vector<GS1Item>& items);
};

// The symbol as one row of segments.
class DataBarExpandedGenerator : public BaseDataBarExpandedGenerator
{
public:
    // Published for clients (millimetres); nothing here consults them.
    static constexpr double sdMinCustomHeight = 6.6;
    static constexpr double sdMaxCustomHeight = 99.0;

    DataBarExpandedGenerator();

    static const char* uniqueId() { return "databar-expanded"; }
    static const char* uniqueName() { return "DataBar Expanded"; }

    // A failed encoding has no bars: 0 wide, the bar height high, plus the text.
    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int makeError() const override { return make().result; }

    BarcodeData make() const;
};

// The symbol broken into rows of the chosen number of segments, three
// separator rows between two rows of segments.
class DataBarExpandedStackedGenerator : public BaseDataBarExpandedGenerator, public IDataBarExpandedStacked
{
public:
    // The three separator rows between two rows of segments, 3 modules.
    static constexpr double sdDefSeparatorHeight = 0.762;

    DataBarExpandedStackedGenerator();

    static const char* uniqueId() { return "databar-expanded-stacked"; }
    static const char* uniqueName() { return "DataBar Expanded Stacked"; }

    // A failed encoding is 0 x 0 plus the text, and draws nothing at all.
    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int makeError() const override { return make().result; }
    std::string rowWidthValues() const override;
    int rowWidth() const override { return m_rowWidth; }
    void setRowWidth(int width) override { m_rowWidth = width; }

    BarcodeData make() const;

private:
    Size symbolSize(const BarcodeData& data) const;

    int m_rowWidth = 0;
};

} // namespace BarcodesLib

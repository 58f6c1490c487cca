#pragma once

#include "barcodes/Properties/Generator2D.h"
#include "barcodes/Properties/IAdjustSize.h"
#include "barcodes/Properties/ISquareSymbol.h"
#include "barcodes/gs1/GS1Data.h"

namespace BarcodesLib {

// A GS1 element list as a Data Matrix symbol in GS1 mode, without text, drawn
// as wide as the symbol width; zint picks the size unless one of the 30 sizes
// is fixed.
class GS1_DataMatrixGenerator : public BaseGS1Data, public Generator2D, public IAdjustSize, public ISquareSymbol
{
public:
    GS1_DataMatrixGenerator();

    static const char* uniqueId() { return "gs1-datamatrix"; }
    static const char* uniqueName() { return "GS1 DataMatrix"; }

    // 10 x 10 mm when the list cannot be encoded.
    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int makeError() const override { return make().result; }

    // Rows x columns; index i is zint's size i + 1, square ones first.
    std::string adjustSizeValues() const override;
    int adjustSize() const override { return m_sizeIndex; }
    void setAdjustSize(int index) override { m_sizeIndex = index; }
    bool squareSymbol() const override { return m_squareSymbol; }
    void setSquareSymbol(bool square) override { m_squareSymbol = square; }

    BarcodeData make() const;

private:
    bool m_squareSymbol = true;
    int m_sizeIndex = 0;
};

} // namespace BarcodesLib

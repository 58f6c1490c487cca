#pragma once

#include "barcodes/IGenerator.h"
#include "barcodes/Properties/Generator2D.h"
#include "barcodes/Properties/IAdjustSize.h"
#include "barcodes/Properties/ISquareSymbol.h"
#include "barcodes/Properties/MainText.h"

namespace BarcodesLib {

// ECC 200 Data Matrix of the text's bytes, drawn as wide as the symbol
// width; zint picks the size unless one of the 30 sizes is fixed.
class DataMatrixGenerator : public IGenerator,
                            public Generator2D,
                            public MainTextMultiline,
                            public IAdjustSize,
                            public ISquareSymbol
{
public:
    DataMatrixGenerator();

    static const char* uniqueId() { return "datamatrix"; }
    static const char* uniqueName() { return "Data Matrix"; }

    // 10 x 10 mm when the text cannot be encoded.
    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    BarcodeData make() const;

    // Rows x columns; index i is zint's size i + 1, square ones first.
    std::string adjustSizeValues() const override;
    int adjustSize() const override { return m_sizeIndex; }
    void setAdjustSize(int index) override { m_sizeIndex = index; }
    std::string fixedMainText() const override { return mainText(); }
    bool squareSymbol() const override { return m_squareSymbol; }
    void setSquareSymbol(bool square) override { m_squareSymbol = square; }

private:
    bool m_squareSymbol = true;
    int m_sizeIndex = 0;
};

} // namespace BarcodesLib

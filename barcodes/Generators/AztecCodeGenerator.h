#pragma once

#include "barcodes/IGenerator.h"
#include "barcodes/Properties/Generator2D.h"
#include "barcodes/Properties/IAdjustSize.h"
#include "barcodes/Properties/IErrorCorrection.h"
#include "barcodes/Properties/MainText.h"

namespace BarcodesLib {

// Aztec Code of the text's bytes, drawn as a square as wide as the symbol
// width; zint picks size and level unless both are fixed from the lists.
class AztecCodeGenerator : public IGenerator,
                           public Generator2D,
                           public MainTextMultiline,
                           public IErrorCorrection,
                           public IAdjustSize
{
public:
    AztecCodeGenerator();

    static const char* uniqueId() { return "aztec-code"; }
    static const char* uniqueName() { return "Aztec code"; }

    // The symbol width squared, without encoding.
    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    BarcodeData make() const;

    // The four compact sizes, then the 32 full-range ones.
    std::string adjustSizeValues() const override;
    int adjustSize() const override { return m_sizeIndex; }
    // Clamped to the list.
    void setAdjustSize(int index) override;
    std::string errorCorrectionValues() const override;
    int errorCorrection() const override { return m_errorCorrectionIndex; }
    // Clamped to the list.
    void setErrorCorrection(int index) override;
    std::string fixedMainText() const override { return mainText(); }

private:
    int m_sizeIndex = 0;
    int m_errorCorrectionIndex = 0;
};

} // namespace BarcodesLib

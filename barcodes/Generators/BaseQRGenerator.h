#pragma once

#include "barcodes/IGenerator.h"
#include "barcodes/Properties/Generator2D.h"
#include "barcodes/Properties/IAdjustSize.h"
#include "barcodes/Properties/IErrorCorrection.h"
#include "barcodes/Properties/IQRCodeSpecific.h"
#include "barcodes/Properties/MainText.h"

namespace BarcodesLib {

// QR Code of the text's bytes, drawn as a square as wide as the symbol width:
// level, version and mask, and an optional empty space in the centre sized
// from the level's error-correction capacity. The payload kinds derive from it.
class BaseQRGenerator : public IGenerator,
                        public Generator2D,
                        public MainTextMultiline,
                        public IErrorCorrection,
                        public IAdjustSize,
                        public IQRCodeSpecific
{
public:
    BaseQRGenerator();

    // The symbol width squared, without encoding.
    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    // Encodes the stored main text, not what an override of `mainText` answers.
    BarcodeData make() const;

    // The 40 versions' sizes; index i is version i + 1.
    std::string adjustSizeValues() const override;
    int adjustSize() const override { return m_sizeIndex; }
    void setAdjustSize(int index) override { m_sizeIndex = index; }
    std::string bitMaskValues() const override;
    int bitMaskIndex() const override { return m_maskIndex; }
    void setBitMaskIndex(int index) override;
    bool reserveEmptySpace() const override { return m_reserveEmptySpace; }
    void setReserveEmptySpace(bool reserve) override { m_reserveEmptySpace = reserve; }
    bool centerEmptySpace() const override { return m_centerEmptySpace; }
    void setCenterEmptySpace(bool center) override { m_centerEmptySpace = center; }
    int reduceEmptySpace() const override { return m_reduction; }
    void setReduceEmptySpace(int reduction) override;
    // Levels L, M, Q and H.
    std::string errorCorrectionValues() const override;
    int errorCorrection() const override { return m_errorCorrectionIndex; }
    void setErrorCorrection(int index) override { m_errorCorrectionIndex = index; }
    std::string fixedMainText() const override { return mainText(); }

private:
    // zint's level: 1 (L) with automatic set-up.
    int level() const;
    void clearCenterSpace(BarcodeData& data) const;

    int m_sizeIndex = 0;
    int m_errorCorrectionIndex = 0;
    int m_maskIndex = 0;
    int m_reduction = 4;
    bool m_reserveEmptySpace = false;
    bool m_centerEmptySpace = true;
};

} // namespace BarcodesLib

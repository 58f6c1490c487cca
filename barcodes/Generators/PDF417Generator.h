#pragma once

#include "barcodes/IGenerator.h"
#include "barcodes/Properties/Generator2D.h"
#include "barcodes/Properties/ICols.h"
#include "barcodes/Properties/IErrorCorrection.h"
#include "barcodes/Properties/MainText.h"

namespace BarcodesLib {

// PDF417 of the text's bytes, drawn as wide as the symbol width with rows
// three modules high. A column count zint rejects is replaced by automatic
// columns and the text encoded once more.
class PDF417Generator : public IGenerator,
                        public Generator2D,
                        public MainTextMultiline,
                        public ICols,
                        public IErrorCorrection
{
public:
    PDF417Generator();

    static const char* uniqueId() { return "pdf-417"; }
    static const char* uniqueName() { return "PDF-417"; }

    // 10 x 10 mm when the text cannot be encoded.
    Size size(const ITextMeasurement* measurement) const override;
    void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const override;
    int Validate() const override;
    BarcodeData make() const;

    // 1 to 20 columns.
    std::string GetColsValues() const override;
    int GetCols() const override { return m_columnsIndex; }
    // Clamped to the list.
    void SetCols(int index) override;
    // Levels 0 to 8.
    std::string errorCorrectionValues() const override;
    int errorCorrection() const override { return m_errorCorrectionIndex; }
    // Clamped to the list.
    void setErrorCorrection(int index) override;
    std::string fixedMainText() const override { return mainText(); }

private:
    int m_columnsIndex = 0;
    int m_errorCorrectionIndex = 0;
};

} // namespace BarcodesLib

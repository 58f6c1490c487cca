#pragma once

#include "barcodes/ICanvas.h"
#include "barcodes/ITextMeasurement.h"
#include "barcodes/Types.h"

namespace BarcodesLib {

// Something drawn in millimetres through the client's canvas. Every call
// encodes anew: nothing is cached between calls.
class IDrawable
{
public:
    virtual ~IDrawable() = default;
    // The whole drawing: symbol, texts, indicators.
    virtual Size size(const ITextMeasurement* measurement) const = 0;
    // Draws the whole drawing with its top-left corner at `origin`.
    virtual void draw(ICanvas* canvas, const ITextMeasurement* measurement, const Point& origin) const = 0;
};

// One barcode kind; its settings are reached by dynamic cast to the setting
// interfaces. One object is used by one thread at a time.
class IGenerator : public IDrawable
{
public:
    // A `Validation::eCode` for the current text and settings.
    virtual int Validate() const = 0;
};

} // namespace BarcodesLib

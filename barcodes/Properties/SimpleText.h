#pragma once

#include "barcodes/ICanvas.h"
#include "barcodes/ITextMeasurement.h"
#include "barcodes/Properties/HumanReadableText.h"
#include "barcodes/Types.h"

#include <string>

namespace BarcodesLib {

// Where the text line sits: below or above the symbol, `distance` mm away.
class ISimpleText
{
public:
    virtual bool simpleTextBelow() const = 0;
    virtual void setSimpleTextBelow(bool below) = 0;
    virtual double simpleTextDistance() const = 0;
    virtual void setSimpleTextDistance(double distance) = 0;

protected:
    ~ISimpleText() = default;
};

// One text line centred with the symbol in a box as wide as the wider of the two.
class BaseSimpleText : public BaseHumanReadableText, public ISimpleText
{
public:
    bool simpleTextBelow() const override { return m_below; }
    void setSimpleTextBelow(bool below) override { m_below = below; }
    double simpleTextDistance() const override { return m_distance; }
    void setSimpleTextDistance(double distance) override { m_distance = distance; }

    // The line the kind shows, usually its repaired main text.
    virtual std::string simpleText() const = 0;

    // The symbol's size grown by the text line.
    Size simpleTextExpandSize(const Size& symbol, const ITextMeasurement* measurement) const;
    // Draws the text line and answers where the symbol's top-left corner goes.
    Point simpleTextDraw(ICanvas* canvas, const Size& symbol, const ITextMeasurement* measurement,
                         const Point& origin) const;

protected:
    TextMetrics measure(const std::string& text, const ITextMeasurement* measurement) const;

private:
    bool m_below = true;
    double m_distance = 1.0;
};

} // namespace BarcodesLib

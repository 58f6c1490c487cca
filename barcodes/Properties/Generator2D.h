#pragma once

#include "barcodes/ICanvas.h"
#include "barcodes/Types.h"

namespace BarcodesLib {

// A 2-D symbol drawn as wide as the symbol width (millimetres); automatic
// set-up ignores the fixed size and level settings.
class IGenerator2D
{
public:
    virtual void setSymbolWidth(double width) = 0;
    virtual double symbolWidth() const = 0;
    virtual bool automaticSetup() const = 0;
    virtual void setAutomaticSetup(bool automatic) = 0;

protected:
    ~IGenerator2D() = default;
};

class Generator2D : public IGenerator2D
{
public:
    // The kind's default symbol width; automatic set-up is on.
    explicit Generator2D(double symbolWidth)
        : m_symbolWidth(symbolWidth)
    {
    }
    virtual ~Generator2D() = default;

    void setSymbolWidth(double width) override { m_symbolWidth = width; }
    double symbolWidth() const override { return m_symbolWidth; }
    bool automaticSetup() const override { return m_automaticSetup; }
    void setAutomaticSetup(bool automatic) override { m_automaticSetup = automatic; }

protected:
    // The symbol width divided among the columns, each row `rowModules`
    // modules high, from `origin`; nothing for a failed encoding.
    void drawModules(ICanvas* canvas, const BarcodeData& data, const Point& origin, int rowModules = 1) const;

private:
    bool m_automaticSetup = true;
    double m_symbolWidth;
};

} // namespace BarcodesLib

#pragma once

namespace BarcodesLib {

// The bar-width setting of 1-D kinds, handed to every `fillRect` of their bars.
class IGenerator1D
{
public:
    virtual double widthAdjustment() const = 0;
    // Clamped to [-1, 1].
    virtual void setWidthAdjustment(double adjustment) = 0;

protected:
    ~IGenerator1D() = default;
};

class Generator1D : public IGenerator1D
{
public:
    virtual ~Generator1D() = default;

    double widthAdjustment() const override { return m_widthAdjustment; }
    void setWidthAdjustment(double adjustment) override;

private:
    double m_widthAdjustment = 0;
};

} // namespace BarcodesLib

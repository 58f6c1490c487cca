#pragma once

namespace BarcodesLib {

// Whether "<" and ">" are drawn beside the text line to mark the light margins.
class ILightMarginIndicator
{
public:
    virtual bool lightMarginIndicator() const = 0;
    virtual void setLightMarginIndicator(bool shown) = 0;

protected:
    ~ILightMarginIndicator() = default;
};

// Each kind sets its default in its constructor.
class LightMarginIndicator : public ILightMarginIndicator
{
public:
    virtual ~LightMarginIndicator() = default;

    bool lightMarginIndicator() const override { return m_shown; }
    void setLightMarginIndicator(bool shown) override { m_shown = shown; }

private:
    bool m_shown = false;
};

} // namespace BarcodesLib

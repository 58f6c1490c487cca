#pragma once

#include <string>

namespace BarcodesLib {

// The human-readable text line of a kind: shown or not, its size (the kind's
// default while automatic, else the user's) and its font.
class IHumanReadableText
{
public:
    virtual bool showHumanReadableText() const = 0;
    virtual void setShowHumanReadableText(bool show) = 0;
    virtual bool autoHumanReadableTextSize() const = 0;
    virtual void setAutoHumanReadableTextSize(bool automatic) = 0;
    virtual double humanReadableTextSize() const = 0;
    // The user's size, used while the automatic size is off.
    virtual void setHumanReadableTextSize(double size) = 0;
    virtual std::string humanReadableTextFontFamily() const = 0;
    virtual void setHumanReadableTextFontFamily(const std::string& family) = 0;
    virtual std::string humanReadableTextFontStyle() const = 0;
    virtual void setHumanReadableTextFontStyle(const std::string& style) = 0;

protected:
    ~IHumanReadableText() = default;
};

class BaseHumanReadableText : public IHumanReadableText
{
public:
    virtual ~BaseHumanReadableText() = default;

    bool showHumanReadableText() const override { return m_show; }
    void setShowHumanReadableText(bool show) override { m_show = show; }
    bool autoHumanReadableTextSize() const override { return m_autoSize; }
    void setAutoHumanReadableTextSize(bool automatic) override { m_autoSize = automatic; }
    double humanReadableTextSize() const override { return m_autoSize ? m_defaultSize : m_userSize; }
    void setHumanReadableTextSize(double size) override { m_userSize = size; }
    std::string humanReadableTextFontFamily() const override { return m_fontFamily; }
    void setHumanReadableTextFontFamily(const std::string& family) override { m_fontFamily = family; }
    std::string humanReadableTextFontStyle() const override { return m_fontStyle; }
    void setHumanReadableTextFontStyle(const std::string& style) override { m_fontStyle = style; }

    double getDefHumanReadableTextSize() const { return m_defaultSize; }
    // The kind's own size: sets the default and the user's size.
    void setDefHumanReadableTextSize(double size) { m_defaultSize = m_userSize = size; }

private:
    bool m_show = true;
    bool m_autoSize = true;
    double m_defaultSize = 8.0;
    double m_userSize = 4.0;
    std::string m_fontFamily = "Barcode_OCRB";
    std::string m_fontStyle = "Regular";
};

} // namespace BarcodesLib

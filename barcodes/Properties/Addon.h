/*
 * Stores the text settings of an EAN/UPC add-on behind an interface, so that clients can reach
 * them without knowing the kind. The values are independent of each other and kept exactly as
 * given, with no range check and no effect of one setter on another.
 */
#pragma once

#include <string>

namespace BarcodesLib {

// How the EAN/UPC add-on's text is laid out; those kinds set the defaults and
// give the values their meaning.
class IAddon
{
public:
    virtual bool addonJustify() const = 0;
    virtual void setAddonJustify(bool justify) = 0;
    virtual bool addonAutoTextSize() const = 0;
    virtual void setAddonAutoTextSize(bool automatic) = 0;
    virtual double addonTextSize() const = 0;
    virtual void setAddonTextSize(double size) = 0;
    virtual std::string addonFontFamily() const = 0;
    virtual void setAddonFontFamily(const std::string& family) = 0;
    virtual std::string addonFontStyle() const = 0;
    virtual void setAddonFontStyle(const std::string& style) = 0;

protected:
    // Protected and not virtual, so nobody can delete an object through this interface.
    ~IAddon() = default;
};

// Plain storage meant as a base class; its own destructor is virtual, so deleting through Addon
// works.
class Addon : public IAddon
{
public:
    virtual ~Addon() = default;

    bool addonJustify() const override { return m_justify; }
    void setAddonJustify(bool justify) override { m_justify = justify; }
    bool addonAutoTextSize() const override { return m_autoTextSize; }
    void setAddonAutoTextSize(bool automatic) override { m_autoTextSize = automatic; }
    // Returns the stored size even while the automatic size is on; a caller has to check that flag
    // itself.
    double addonTextSize() const override { return m_textSize; }
    void setAddonTextSize(double size) override { m_textSize = size; }
    std::string addonFontFamily() const override { return m_fontFamily; }
    void setAddonFontFamily(const std::string& family) override { m_fontFamily = family; }
    std::string addonFontStyle() const override { return m_fontStyle; }
    void setAddonFontStyle(const std::string& style) override { m_fontStyle = style; }

private:
    double m_textSize = 0;
    bool m_autoTextSize = false;
    bool m_justify = false;
    // Both font strings stay empty until a setter is called.
    std::string m_fontFamily;
    std::string m_fontStyle;
};

} // namespace BarcodesLib

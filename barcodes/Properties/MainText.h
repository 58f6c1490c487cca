#pragma once

#include <string>

namespace BarcodesLib {

// The text a generator encodes.
class IMainText
{
public:
    virtual std::string mainText() const = 0;
    // Stored as given: no check, no repair.
    virtual void setMainText(const std::string& text) = 0;
    // The text as it will be encoded, after the kind's repair.
    virtual std::string fixedMainText() const = 0;

protected:
    ~IMainText() = default;
};

// The main text of the 2-D kinds, which may hold line breaks.
class IMainTextMultiline : public IMainText
{
protected:
    ~IMainTextMultiline() = default;
};

// Holds the main text for `Interface` (IMainText or IMainTextMultiline); the
// kind supplies `fixedMainText`.
template <class Interface>
class BasicMainText : public Interface
{
public:
    virtual ~BasicMainText() = default;

    std::string mainText() const override { return m_mainText; }
    void setMainText(const std::string& text) override { m_mainText = text; }

protected:
    // The stored text itself, bypassing overrides of `mainText`.
    const std::string& storedMainText() const { return m_mainText; }

private:
    std::string m_mainText;
};

using MainText = BasicMainText<IMainText>;
using MainTextMultiline = BasicMainText<IMainTextMultiline>;

} // namespace BarcodesLib

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct pdf_obj pdf_obj;

namespace mupdf {

// A colour of an output document that keeps the exact colour-space object it
// was made from, so the content writer puts that very object into the page
// resources and picks its colour operators by the space's family.
class MuPDFColor
{
public:
    // The null colour: nothing is painted.
    MuPDFColor() = default;
    static MuPDFColor null() { return {}; }

    // A colour in the space described by spaceObject (kept referenced here).
    // Throws std::runtime_error when MuPDF cannot load the space.
    MuPDFColor(pdf_obj* spaceObject, std::vector<float> values);

    bool isNull() const { return !m_spaceObject; }
    // The space's family: its name, or the name at the head of its array.
    const std::string& family() const { return m_family; }
    // Throws std::runtime_error for the null colour.
    pdf_obj* getColorSpaceObject() const;
    const std::vector<float>& getValues() const { return m_values; }
    // 0xFFBBGGRR, each channel times 255 truncated; std::runtime_error
    // "Provided color can not be converted to RGB." when MuPDF cannot convert.
    std::uint32_t toRGB() const;

private:
    std::shared_ptr<pdf_obj> m_spaceObject;
    std::string m_family;
    std::vector<float> m_values;
};

} // namespace mupdf

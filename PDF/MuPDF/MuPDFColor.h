#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct pdf_obj pdf_obj;
typedef struct fz_colorspace fz_colorspace;

namespace mupdf {

// A colour of an output document. A deep colour keeps the exact colour-space
// object it was made from, so the content writer puts that very object into
// the page resources and picks its colour operators by the space's family. A
// shallow colour is one MuPDF hands out (a device's paint colour): it knows
// its space as MuPDF loaded it, but no PDF object.
class MuPDFColor
{
public:
    // The null colour: nothing is painted.
    MuPDFColor() = default;
    static MuPDFColor null() { return {}; }

    // A deep colour in the space described by spaceObject (kept referenced here).
    // Throws std::runtime_error when MuPDF cannot load the space.
    MuPDFColor(pdf_obj* spaceObject, std::vector<float> values);
    // A shallow colour of the space's component count of values.
    static MuPDFColor fromFzColor(fz_colorspace* space, const float* values);
    // The same space, loaded once, with other values.
    MuPDFColor withValues(std::vector<float> values) const;

    bool isNull() const { return !m_space; }
    // The space's family: the name of the object, or the name at the head of
    // its array; of a shallow colour the family MuPDF's type of space stands for.
    const std::string& family() const { return m_family; }
    // Throws std::runtime_error for a shallow and for the null colour.
    pdf_obj* getColorSpaceObject() const;
    const std::vector<float>& getValues() const { return m_values; }
    // 0xFFBBGGRR, each channel times 255 truncated; std::runtime_error
    // "Provided color can not be converted to RGB." when MuPDF cannot convert.
    std::uint32_t toRGB() const;

private:
    std::shared_ptr<fz_colorspace> m_space;
    std::shared_ptr<pdf_obj> m_spaceObject;
    std::string m_family;
    std::vector<float> m_values;
};

} // namespace mupdf

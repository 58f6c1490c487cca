#pragma once

#include "PDF/Imposition/IPageProcessor.h"
#include "PDF/Imposition/Marks/MarkPair.h"
#include "PDF/Types/Enums.h"

#include <cstdint>

namespace pdf::imposition {

// The eight crop-mark positions of a cell's trim box, as the bits of a descriptor's
// cropMarks and edgeFlags; named by corner and by the way the mark points.
namespace cropMark {
constexpr std::uint32_t LowerLeftLeft = 1;
constexpr std::uint32_t UpperLeftLeft = 2;
constexpr std::uint32_t UpperLeftUp = 4;
constexpr std::uint32_t UpperRightUp = 8;
constexpr std::uint32_t UpperRightRight = 16;
constexpr std::uint32_t LowerRightRight = 32;
constexpr std::uint32_t LowerRightDown = 64;
constexpr std::uint32_t LowerLeftDown = 128;
} // namespace cropMark

// Crop marks at the corners of every cell's trim box.
class PageProcessor_AddCropmarks : public IPageProcessor
{
public:
    // Appends mark pairs of one style to a sheet.
    class Helper
    {
    public:
        Helper(Sheet& sheet, double width, eColor color, bool keepUnfiltered, bool shrinkTest);
        void AddMark(const PointTemplate<double>& from, const PointTemplate<double>& to) const;

    private:
        Sheet& m_sheet;
        marks::sMarkLineStyle m_style;
    };

    // offset grows the trim box on every side before the marks are placed (negative
    // shrinks it); inverted marks point into the page; outsideOnly keeps the marks on
    // the outer edges of the grid.
    PageProcessor_AddCropmarks(double margin, double length, double width, bool inverted, bool skipEmptyPages,
                               bool outsideOnly, double offset, eColor color);

    void Process(Sheet& sheet, const LayoutPageDescriptor& descriptor, const RectTemplate<double>& trim,
                 const RectTemplate<double>& bleed) const override;

private:
    double m_margin;
    double m_length;
    double m_width;
    bool m_inverted;
    bool m_skipEmptyPages;
    bool m_outsideOnly;
    double m_offset;
    eColor m_color;
};

} // namespace pdf::imposition

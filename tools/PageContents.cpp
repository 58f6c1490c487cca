/*
 * Draws the contents of test pages: eight labelled colour boxes, or a page number in a Separation
 * colour. Both page functions have the signature of PageContent, so writeTestPDF can call them on
 * an open page, and both put their text down through drawLabel. For the boxes, one table supplies
 * the label's text and the colour that stands out against the fill.
 */
#include "tools/PageContents.h"

#include "PDF/Jobs/PDFTextPresenterCurves.h"
#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/IPDFOStream.h"
#include "tools/TestFile.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace test {

namespace {

struct ColorLabel
{
    pdf::eColor color;
    const char* name;
    pdf::eColor labelColor;
};

// Each colour in kBoxColors needs a row here: drawColorBoxes looks up both its name and its label
// colour, and a missing row throws in the middle of the page.
constexpr ColorLabel kColorLabels[] = {
    {pdf::eColor::Null, "Null", pdf::eColor::CmykBlack},
    {pdf::eColor::SeparationAll, "Registration", pdf::eColor::CmykWhite},
    {pdf::eColor::CmykCyan, "Cyan", pdf::eColor::CmykYellow},
    {pdf::eColor::CmykMagenta, "Magenta", pdf::eColor::CmykYellow},
    {pdf::eColor::CmykYellow, "Yellow", pdf::eColor::CmykMagenta},
    {pdf::eColor::CmykBlack, "Black", pdf::eColor::CmykWhite},
    {pdf::eColor::CmykWhite, "White", pdf::eColor::CmykBlack},
    {pdf::eColor::CmykLightGray, "LightGray", pdf::eColor::CmykBlack},
};

const ColorLabel& colorLabel(pdf::eColor color)
{
    const auto* found = std::find_if(std::begin(kColorLabels), std::end(kColorLabels),
                                     [color](const ColorLabel& label) { return label.color == color; });
    if (found == std::end(kColorLabels))
        throw std::runtime_error("Unknown color constant.");
    return *found;
}

// Filled in this order, into the cells in their order.
constexpr pdf::eColor kBoxColors[] = {
    pdf::eColor::SeparationAll, pdf::eColor::CmykCyan,  pdf::eColor::CmykMagenta,   pdf::eColor::CmykYellow,
    pdf::eColor::CmykBlack,     pdf::eColor::CmykWhite, pdf::eColor::CmykLightGray, pdf::eColor::Null,
};

// Alternates of the page-number Separation spaces, one picked at random per page.
constexpr pdf::eColor kSeparationAlternates[] = {
    pdf::eColor::CmykCyan,  pdf::eColor::CmykMagenta,   pdf::eColor::CmykYellow,
    pdf::eColor::CmykBlack, pdf::eColor::CmykLightGray,
};

} // namespace

// Rows count down from y1 because y grows upwards. A box {0, 0, 595, 842} in 4 rows and 2 columns
// has cells of 297.5 × 210.5: cell 0 is {0, 631.5, 297.5, 842}, and cell 4 starts the right
// column. Zero rows or columns give an empty list.
std::vector<pdf::RectTemplate<double>> gridCells(const pdf::RectTemplate<double>& box, int rows, int columns)
{
    const double cellWidth = box.width() / columns;
    const double cellHeight = box.height() / rows;
    std::vector<pdf::RectTemplate<double>> cells;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row)
            cells.push_back({box.x0 + column * cellWidth, box.y1 - (row + 1) * cellHeight,
                             box.x0 + (column + 1) * cellWidth, box.y1 - row * cellHeight});
    }
    return cells;
}

std::string colorName(pdf::eColor color)
{
    return colorLabel(color).name;
}

pdf::eColor contrastColor(pdf::eColor color)
{
    return colorLabel(color).labelColor;
}

void drawLabel(const pdf::IPDFOStreamPtr& stream, const pdf::RectTemplate<double>& box, const std::string& text,
               const pdf::ColorPtr& color)
{
    pdf::TextDrawParams label;
    label.text = text;
    label.font = pdf::eFont::Courier;
    label.fontSize = 0.25 * std::min(box.width(), box.height());
    const double middle = (box.y0 + box.y1) / 2;
    label.rectTarget = {box.x0, middle - label.fontSize / 2, box.x1, middle + label.fontSize / 2};
    label.angle = 0;
    label.alignment = 1;
    label.color = color;

    pdf::PDFTextPresenterCurves presenter(stream);
    // A label only ever shrinks.
    const double fit = box.width() * 0.75 / presenter.measureText(label).width;
    // A text measured 446.25 wide in a box 297.5 wide gives fit = 223.125 / 446.25 = 0.5, so the
    // font size is halved; at 1 or more it stays.
    if (fit < 1)
        label.fontSize *= fit;
    presenter.drawText(label);
}

void drawColorBoxes(std::shared_ptr<pdf::IPDFOStream> stream, int /*index*/, const OFileParams& params)
{
    const std::vector<pdf::RectTemplate<double>> cells = gridCells(params.pageBox, 4, 2);
    // The 4 × 2 grid has just as many cells as there are colours; a ninth colour needs a larger
    // grid, or cells[k] reads past the end.
    for (std::size_t k = 0; k < std::size(kBoxColors); ++k) {
        const pdf::eColor color = kBoxColors[k];
        stream->addRect({cells[k], pdf::ColorUtility::fromStandardColor(pdf::eColor::Null), 0,
                         pdf::ColorUtility::fromStandardColor(color)});
        // Comes after the rectangle, whose fill would otherwise cover the text.
        drawLabel(stream, cells[k], colorName(color), pdf::ColorUtility::fromStandardColor(contrastColor(color)));
    }
}

void drawSeparationNumber(std::shared_ptr<pdf::IPDFOStream> stream, int index, const OFileParams& params)
{
    // Pages share the Separation name but can differ in the alternate colour behind it.
    const pdf::eColor alternate = kSeparationAlternates[std::rand() % std::size(kSeparationAlternates)];
    const pdf::ColorPtr color =
        pdf::ColorUtility::fromSeparationColor("Idiocy", pdf::ColorUtility::fromStandardColor(alternate), 1.0f);
    drawLabel(stream, params.pageBox, std::to_string(index + 1), color);
}

} // namespace test

#pragma once

#include "PDF/Objects/Color.h"
#include "PDF/Objects/EnginePointers.h"
#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

struct OFileParams;

// The cells of a box, column by column from the left, each column from the top
// down: cell c·rows + r is column c, row r.
std::vector<pdf::RectTemplate<double>> gridCells(const pdf::RectTemplate<double>& box, int rows, int columns);

// The colour boxes' label of a standard colour, and the colour it is drawn in
// on a box of that colour; both throw std::runtime_error for a colour without a label.
std::string colorName(pdf::eColor color);
pdf::eColor contrastColor(pdf::eColor color);

// The text centred in the box as outline curves, a quarter of the box's shorter
// side high, shrunk to 75 % of the box's width when it is wider.
void drawLabel(const pdf::IPDFOStreamPtr& stream, const pdf::RectTemplate<double>& box, const std::string& text,
               const pdf::ColorPtr& color);

// Page contents: eight cells filled with the standard colours, each labelled
// with its name; the page number in a Separation space "Idiocy".
void drawColorBoxes(std::shared_ptr<pdf::IPDFOStream> stream, int index, const OFileParams& params);
void drawSeparationNumber(std::shared_ptr<pdf::IPDFOStream> stream, int index, const OFileParams& params);

} // namespace test

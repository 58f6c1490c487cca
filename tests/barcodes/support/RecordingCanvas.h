#pragma once

#include "barcodes/ICanvas.h"

#include <string>
#include <vector>

namespace BarcodesTest {

struct FilledRect
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double widthAdjustment = 0;
};

struct DrawnText
{
    std::string text;
    BarcodesLib::Point position;
    BarcodesLib::TextFont font;
    double boxWidth = 0;
    int alignment = 0;
};

// Keeps every call a generator makes, in order.
class RecordingCanvas final : public BarcodesLib::ICanvas
{
public:
    void drawText(const std::string& text, const BarcodesLib::Point& position, const BarcodesLib::TextFont& font,
                  double boxWidth, int one, int alignment) override;
    void fillRect(int one, double x, double y, double width, double height, double widthAdjustment) override;

    // One "x y width height" line per rectangle, figures as %g prints them.
    std::string rectsText() const;

    std::vector<FilledRect> rects;
    std::vector<DrawnText> texts;
    // Calls whose always-1 argument was something else.
    int badOnes = 0;
};

} // namespace BarcodesTest

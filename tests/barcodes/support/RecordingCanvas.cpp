/*
 * Stores the arguments of each drawing call in public lists that tests read afterwards.
 */
#include "tests/barcodes/support/RecordingCanvas.h"

#include <cstdio>

namespace BarcodesTest {

void RecordingCanvas::drawText(const std::string& text, const BarcodesLib::Point& position,
                               const BarcodesLib::TextFont& font, double boxWidth, int one, int alignment)
{
    // The comparison adds 1 or 0, so a wrong value is counted and the call is still recorded.
    badOnes += one != 1;
    texts.push_back({text, position, font, boxWidth, alignment});
}

void RecordingCanvas::fillRect(int one, double x, double y, double width, double height, double widthAdjustment)
{
    badOnes += one != 1;
    rects.push_back({x, y, width, height, widthAdjustment});
}

std::string RecordingCanvas::rectsText() const
{
    std::string text;
    char line[128];
    for (const FilledRect& rect : rects) {
        // Four %g figures fit well within the buffer. The width adjustment is left out.
        std::snprintf(line, sizeof line, "%g %g %g %g\n", rect.x, rect.y, rect.width, rect.height);
        text += line;
    }
    return text;
}

} // namespace BarcodesTest

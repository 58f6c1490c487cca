#pragma once

#include "PDF/MuPDF/PageObjects.h"

#include <string>

namespace mupdf {

// Content-stream text: numbers as the shortest plain decimal of their single
// precision value ("0" for zero, never an exponent), points as "x y",
// matrices as "a b c d e f".
class ContentWriter
{
public:
    ContentWriter& operator<<(const char* text);
    ContentWriter& operator<<(const std::string& text);
    ContentWriter& number(float value);
    ContentWriter& point(float x, float y);
    ContentWriter& matrix(const pdf::Transform2D& m);
    // An axis-parallel rectangle as "x y w h re", anything else point by point.
    ContentWriter& pathPoints(const std::vector<PathPoint>& points);

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace mupdf

#pragma once

#include "PDF/Types/Enums.h"
#include "PDF/Types/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

// What a sheet side holds besides its placed pages. Colours are colour texts:
// a standard colour name such as "$Cmyk::Black" or a spot colour of the job.
namespace pdf {

struct LineParameters
{
    PointTemplate<double> pt1;
    PointTemplate<double> pt2;
    std::string color;
    double width = 0;
    bool keepUnfiltered = false; // never removed by the crop-mark filter
    bool shrinkTest = false;     // the filter shrinks page trims by the width before testing
    std::vector<float> dashes;   // on, off, on, ...; empty for a solid line
    double dashPhase = 0;
};

struct RectParameters
{
    RectTemplate<double> rect;
    std::string strokeColor;
    double strokeWidth = 0;
    std::string fillColor; // "$Null" for no fill
};

struct TextParameters
{
    std::string text; // UTF-8
    eFont font = eFont::Helvetica;
    double fontSize = 0;
    RectTemplate<double> rectTarget;
    std::int32_t angle = 0;
    eTextAlign align = eTextAlign::Left;
    std::string color;
    std::string backgroundColor; // empty for no box behind the text
    double backgroundMargin = 0;
    bool centerAcross = false;
    bool overprint = false;
};

// A page of a mark PDF file drawn on the sheet.
struct ImageParameters
{
    std::string strImageName; // path of the mark file
    RectTemplate<double> rectTarget;
    std::int64_t page = 0; // taken modulo the file's page count
    std::int32_t angle = 0;
    std::int32_t mirror = 0; // 1: drawn mirrored left to right
    bool tile = false;       // repeated along rectTarget
    bool beforePages = false;
};

} // namespace pdf

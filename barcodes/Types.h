#pragma once

#include <string>
#include <vector>

// Values that cross the barcode library's boundary. Lengths are millimetres,
// y grows downwards.
namespace BarcodesLib {

struct Size
{
    double width = 0;
    double height = 0;
};

struct Point
{
    double x = 0;
    double y = 0;
};

// One encoding: `data[i][j]` is the module in row i, column j, true when dark.
// A failed encoding has a non-zero `result` and no rows.
struct BarcodeData
{
    int width = 0;
    int rows = 0;
    // zint's result code; the warnings that count as success are stored as 0.
    int result = 0;
    std::vector<std::vector<bool>> data;
};

// A measured text line. `fontSize` is in the unit of the client's measurement.
struct TextMetrics
{
    double width = 0;
    double height = 0;
    double fontSize = 0;
    double fontScale = 1.0;
};

struct TextFont
{
    std::string family;
    std::string style;
    double size = 10.0;
    double scale = 1.0;
    bool flag = false;
};

} // namespace BarcodesLib

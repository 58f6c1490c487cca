#pragma once

#include "barcodes/Drawer.h"
#include "barcodes/ITextMeasurement.h"
#include "barcodes/Properties/HumanReadableText.h"
#include "barcodes/Types.h"

#include <initializer_list>
#include <string>
#include <vector>

// The layout rules the EAN/UPC kinds share, in millimetres.
namespace BarcodesLib::RetailLayout {

// The zone beside the bars that holds one digit or one indicator, in modules.
constexpr int kSideZone = 9;

// The digits' metrics in the human-readable font: `sample` fitted to
// `fitWidth` while the size is automatic, else measured at the user's size.
TextMetrics digitMetrics(const ITextMeasurement* measurement, const BaseHumanReadableText& settings,
                         const std::string& sample, double fitWidth);
// `text` in the human-readable font at its size, never fitted.
TextMetrics measureAtTextSize(const ITextMeasurement* measurement, const BaseHumanReadableText& settings,
                              const std::string& text);
// What draws a text in the human-readable font as it was measured.
TextFont humanReadableFont(const BaseHumanReadableText& settings, const TextMetrics& metrics);

// The guard bars' height, grown by the digits where they reach below them.
double symbolHeight(double barHeight, bool textShown, double digitsHeight);

// The row's columns in zones that alternate guard and data, a guard first:
// zone i spans columns zoneEdges[i] .. zoneEdges[i + 1] - 1, drawn from
// `zoneEdges[i]` modules right of `at`, guard zones `guardHeight` high and
// data zones `dataHeight`.
void drawGuardedBars(const Drawer& drawer, const std::vector<bool>& row, std::initializer_list<int> zoneEdges,
                     const Point& at, double moduleWidth, double guardHeight, double dataHeight,
                     double widthAdjustment);

} // namespace BarcodesLib::RetailLayout

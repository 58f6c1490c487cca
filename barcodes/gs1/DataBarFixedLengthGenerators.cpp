/*
 * Binds each fixed-length DataBar kind to its zint symbology, sample number and default size, and
 * gives the stacked kinds their row heights; all other work is done in the base classes.
 */
#include "barcodes/gs1/DataBarFixedLengthGenerators.h"

#include <zint.h>

namespace BarcodesLib {

namespace {

const char* const kSampleItem = "12345678901231";

} // namespace

DataBarOmniGenerator::DataBarOmniGenerator()
    : BaseDataBarWithBarHeight(BARCODE_DBAR_OMN, FirstDigit::Any, kSampleItem, sdDefLineHeight)
{
}

// The same symbology as the omnidirectional kind; only the default height differs.
DataBarTruncatedGenerator::DataBarTruncatedGenerator()
    : BaseDataBarWithBarHeight(BARCODE_DBAR_OMN, FirstDigit::Any, kSampleItem, sdDefLineHeight)
{
}

DataBarOmniStackedGenerator::DataBarOmniStackedGenerator()
    : BaseDataBarWithBarHeight(BARCODE_DBAR_OMNSTK, FirstDigit::Any, kSampleItem, sdDefLineHeight)
{
}

std::vector<double> DataBarOmniStackedGenerator::rowHeights() const
{
    // The separator rows are one module each; the rows of bars share the rest.
    const double bars = (lineHeight() - sdDefSeparatorHeight) / 2;
    // At the default height each row of bars gets (17.526 - 0.762) / 2 = 8.382 mm.
    return {bars, sdDefLineWidth, sdDefLineWidth, sdDefLineWidth, bars};
}

DataBarStackedGenerator::DataBarStackedGenerator()
    : BaseDataBarGenerator(BARCODE_DBAR_STK, FirstDigit::Any, kSampleItem, 4)
{
}

std::vector<double> DataBarStackedGenerator::rowHeights() const
{
    return {sdDefTopRowHeight, sdDefSeparatorHeight, sdDefBottomRowHeight};
}

// The sample starts with 0, as this kind requires, so the repair leaves it unchanged.
DataBarLimitedGenerator::DataBarLimitedGenerator()
    : BaseDataBarWithBarHeight(BARCODE_DBAR_LTD, FirstDigit::ZeroOrOne, "01234567890128", sdDefLineHeight)
{
}

} // namespace BarcodesLib

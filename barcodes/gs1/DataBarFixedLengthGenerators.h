/*
 * Declares the DataBar kinds that hold one item number, which differ in symbology, default height
 * and row layout. Kinds derived from BaseDataBarWithBarHeight draw one row of bars at the height
 * the user sets, unless they override rowHeights. The heights are in millimetres and are multiples
 * of the 0.254 module of the base class.
 */
#pragma once

#include "barcodes/gs1/BaseDataBarGenerator.h"

namespace BarcodesLib {

class DataBarOmniGenerator : public BaseDataBarWithBarHeight
{
public:
    // Millimetres; the custom heights are published for clients, nothing here consults them.
    static constexpr double sdDefLineHeight = 8.382;
    static constexpr double sdMinCustomHeight = 6.6;
    static constexpr double sdMaxCustomHeight = 99.0;

    DataBarOmniGenerator();

    static const char* uniqueId() { return "databar-omnidirectional"; }
    static const char* uniqueName() { return "DataBar Omnidirectional"; }
};

// Omnidirectional at 13 modules' height.
class DataBarTruncatedGenerator : public BaseDataBarWithBarHeight
{
public:
    // 13 * 0.254.
    static constexpr double sdDefLineHeight = 3.302;
    static constexpr double sdMinCustomHeight = 6.6;
    static constexpr double sdMaxCustomHeight = 99.0;

    DataBarTruncatedGenerator();

    static const char* uniqueId() { return "databar-truncated"; }
    static const char* uniqueName() { return "DataBar Truncated"; }
};

// Two rows of bars around three one-module separator rows, sharing the bar height.
class DataBarOmniStackedGenerator : public BaseDataBarWithBarHeight
{
public:
    // 69 modules: two rows of bars of 33 and three separator rows of 1.
    static constexpr double sdDefLineHeight = 17.526;
    static constexpr double sdDefSeparatorHeight = 0.762;
    static constexpr double sdDefTopRowHeight = 8.382;
    static constexpr double sdDefBottomRowHeight = 8.382;

    DataBarOmniStackedGenerator();

    static const char* uniqueId() { return "databar-stacked-omnidirectional"; }
    static const char* uniqueName() { return "DataBar Stacked Omnidirectional"; }

protected:
    // Replaces the single row of the base class by five heights, which together still make up the
    // bar height.
    std::vector<double> rowHeights() const override;
};

// Two rows of bars of fixed heights around one separator row.
class DataBarStackedGenerator : public BaseDataBarGenerator
{
public:
    // The sum of the three heights below, 1.27 + 0.254 + 1.778, or 5 + 1 + 7 modules. Change one
    // of them and this must follow, or the measured size no longer matches the drawn rows.
    static constexpr double sdDefLineHeight = 3.302;
    static constexpr double sdDefSeparatorHeight = 0.254;
    static constexpr double sdDefTopRowHeight = 1.27;
    static constexpr double sdDefBottomRowHeight = 1.778;

    DataBarStackedGenerator();

    static const char* uniqueId() { return "databar-stacked"; }
    static const char* uniqueName() { return "DataBar Stacked"; }

protected:
    // Constant, as this kind does not derive from BarHeight and so has no height to set.
    double symbolHeight() const override { return sdDefLineHeight; }
    std::vector<double> rowHeights() const override;
};

// Item numbers whose first digit is 0 or 1.
class DataBarLimitedGenerator : public BaseDataBarWithBarHeight
{
public:
    // 10 modules.
    static constexpr double sdDefLineHeight = 2.54;
    static constexpr double sdMinCustomHeight = 6.6;
    static constexpr double sdMaxCustomHeight = 99.0;

    DataBarLimitedGenerator();

    static const char* uniqueId() { return "databar-limited"; }
    static const char* uniqueName() { return "DataBar Limited"; }
};

} // namespace BarcodesLib

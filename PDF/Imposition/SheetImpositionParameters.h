#pragma once

#include "PDF/Imposition/GapsList.h"
#include "PDF/Types/Geometry.h"

#include <cstdint>
#include <memory>

namespace pdf::imposition {

class IGenerator;

// The sheet being built, as sheet processors and sheet-level generator hooks see it.
struct sImpositionStatus
{
    std::uint64_t sheetIndex = 0; // after the sheet-order mapping
    std::uint64_t sheetsCount = 0;
};

// Whole layout copies repeated on one sheet.
struct GridStepAndRepeat
{
    std::int32_t columns = 1;
    std::int32_t rows = 1;
    double gapH = 0; // between copy columns
    double gapV = 0; // between copy rows
};

struct SheetImpositionParameters
{
    std::shared_ptr<IGenerator> generator;
    GridStepAndRepeat grid;
    SizeTemplate<double> gridSize; // one layout copy
    bool duplex = false;
};

// The layout copy being built, as the per-copy generator hooks see it.
struct GeneratorGPP
{
    std::uint64_t sheetIndex;
    SizeTemplate<double> pageSize;
    RectTemplate<double> gridRect;
    RectTemplate<double> gridBleedRect; // no cell's bleed may cross it
    const GapsList& gapsH;
    const GapsList& gapsV;
};

} // namespace pdf::imposition

/*
 * Lists a table of ratios as text and keeps the chosen index inside it; the clamp needs at least
 * one entry, and the constructor takes its default index unclamped.
 */
#include "barcodes/Properties/Ratio.h"

#include "barcodes/NumberFunctions.h"

#include <algorithm>
#include <cmath>

namespace BarcodesLib {

Ratio::Ratio(std::vector<double> table, int defaultIndex)
    : m_index(defaultIndex)
    , m_table(std::move(table))
{
}

std::string Ratio::ratioValues() const
{
    std::string values;
    for (double value : m_table)
        values += (values.empty() ? "" : ",") + hundredthsText(std::llround(value * 100));
    return values;
}

void Ratio::setRatio(int index)
{
    m_index = std::clamp(index, 0, static_cast<int>(m_table.size()) - 1);
}

} // namespace BarcodesLib

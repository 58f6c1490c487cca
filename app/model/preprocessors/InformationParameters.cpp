/*
 * Reports the page count and the box sizes of a run. It registers no entries of its own: the
 * figures live in plain members that setSizes and setPages fill, and both announce changes through
 * the same signal.
 */
#include "app/model/preprocessors/InformationParameters.h"

#include "app/model/preprocessors/replaceChangedFigures.h"
#include "app/model/universalLength.h"

namespace app::model {

namespace units = toolbox::paper::units;

InformationParameters::InformationParameters(toolbox::qt::model::Document* doc)
    : PreprocessorParameters(doc)
{
}

toolbox::paper::universal_t InformationParameters::cropWidth() const
{
    // Figures are kept in points and wrapped as a length on each call; before the first setSizes
    // they read 0 pt.
    return universalLength(units::pt, m_sizes[0]);
}

toolbox::paper::universal_t InformationParameters::cropHeight() const
{
    return universalLength(units::pt, m_sizes[1]);
}

toolbox::paper::universal_t InformationParameters::bleedWidth() const
{
    return universalLength(units::pt, m_sizes[2]);
}

toolbox::paper::universal_t InformationParameters::bleedHeight() const
{
    return universalLength(units::pt, m_sizes[3]);
}

toolbox::paper::universal_t InformationParameters::trimWidth() const
{
    return universalLength(units::pt, m_sizes[4]);
}

toolbox::paper::universal_t InformationParameters::trimHeight() const
{
    return universalLength(units::pt, m_sizes[5]);
}

void InformationParameters::setSizes(const pdf::SizeTemplate<double>& trim, const pdf::SizeTemplate<double>& bleed,
                                     const pdf::SizeTemplate<double>& crop)
{
    // The arguments come as trim, bleed, crop but are stored as crop, bleed, trim, so a trim width
    // of 595 lands at index 4, where trimWidth reads it.
    if (replaceChangedFigures(m_sizes, {crop.width, crop.height, bleed.width, bleed.height, trim.width, trim.height}))
        emit labelsChanged();
}

void InformationParameters::setPages(int count)
{
    // An unchanged count emits nothing; counts are whole numbers, so plain equality is enough.
    if (count == m_pages)
        return;
    m_pages = count;
    emit labelsChanged();
}

} // namespace app::model

/*
 * Registers the target size and scale for resizing, and reports the page sizes measured in a run.
 * The settings are stored entries, while the measured sizes sit in a plain array that setSizes
 * fills and the four size getters read.
 */
#include "app/model/preprocessors/BaseResizingPreprocessorParameters.h"

#include "app/model/preprocessors/replaceChangedFigures.h"
#include "app/model/universalLength.h"

namespace app::model {

using toolbox::qt::model::DataStore;
namespace units = toolbox::paper::units;

BaseResizingPreprocessorParameters::BaseResizingPreprocessorParameters(toolbox::qt::model::Document* doc)
    : PreprocessorParameters(doc)
{
    // A new item aims at 100 mm by 100 mm, and each side is bounded to 1 mm to 10000 mm. The scale
    // has no bounds here.
    const QVariant side = lengthVariant(units::mm, 100);
    const QVariant smallest = lengthVariant(units::mm, 1);
    const QVariant largest = lengthVariant(units::mm, 10000);

    registerDataProperty("scale", 1.0, DataStore::boundNone(), DataStore::boundNone(), DataStore::Value);
    registerDataProperty("width", side, smallest, largest, DataStore::Value);
    registerDataProperty("height", side, smallest, largest, DataStore::Value);
}

toolbox::paper::universal_t BaseResizingPreprocessorParameters::inputWidth() const
{
    // The array starts zeroed, so the size getters give 0 pt until setSizes has run.
    return universalLength(units::pt, m_sizes[0]);
}

toolbox::paper::universal_t BaseResizingPreprocessorParameters::inputHeight() const
{
    return universalLength(units::pt, m_sizes[1]);
}

toolbox::paper::universal_t BaseResizingPreprocessorParameters::outputWidth() const
{
    return universalLength(units::pt, m_sizes[2]);
}

toolbox::paper::universal_t BaseResizingPreprocessorParameters::outputHeight() const
{
    return universalLength(units::pt, m_sizes[3]);
}

void BaseResizingPreprocessorParameters::setSizes(const pdf::SizeTemplate<double>& input,
                                                  const pdf::SizeTemplate<double>& output)
{
    // The order of this list must match the indices 0 to 3 in the getters above.
    if (replaceChangedFigures(m_sizes, {input.width, input.height, output.width, output.height}))
        emit labelsChanged();
}

} // namespace app::model

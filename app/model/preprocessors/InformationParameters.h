#pragma once

#include "PDF/Types/Geometry.h"
#include "app/model/preprocessors/PreprocessorParameters.h"
#include "toolbox/units/multi_unit.h"

#include <array>

namespace app::model {

// Changes nothing; shows the page count and the box sizes of the first page
// (as it shows after its rotation) that reached it in the latest run.
class InformationParameters : public PreprocessorParameters
{
    Q_OBJECT
    Q_PROPERTY(int pages READ pages NOTIFY labelsChanged)
    Q_PROPERTY(toolbox::paper::universal_t cropWidth READ cropWidth NOTIFY labelsChanged)
    Q_PROPERTY(toolbox::paper::universal_t bleedWidth READ bleedWidth NOTIFY labelsChanged)
    Q_PROPERTY(toolbox::paper::universal_t trimWidth READ trimWidth NOTIFY labelsChanged)
    Q_PROPERTY(toolbox::paper::universal_t cropHeight READ cropHeight NOTIFY labelsChanged)
    Q_PROPERTY(toolbox::paper::universal_t bleedHeight READ bleedHeight NOTIFY labelsChanged)
    Q_PROPERTY(toolbox::paper::universal_t trimHeight READ trimHeight NOTIFY labelsChanged)

public:
    Q_INVOKABLE explicit InformationParameters(toolbox::qt::model::Document* doc);

    int pages() const { return m_pages; }
    toolbox::paper::universal_t cropWidth() const;
    toolbox::paper::universal_t bleedWidth() const;
    toolbox::paper::universal_t trimWidth() const;
    toolbox::paper::universal_t cropHeight() const;
    toolbox::paper::universal_t bleedHeight() const;
    toolbox::paper::universal_t trimHeight() const;

    // Sizes in points; announces only a change beyond rounding noise.
    void setSizes(const pdf::SizeTemplate<double>& trim, const pdf::SizeTemplate<double>& bleed,
                  const pdf::SizeTemplate<double>& crop);
    void setPages(int count);

signals:
    void labelsChanged();

private:
    int m_pages = 0;
    // Crop width, crop height, bleed width, bleed height, trim width, trim height.
    std::array<double, 6> m_sizes{};
};

} // namespace app::model

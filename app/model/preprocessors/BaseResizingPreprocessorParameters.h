#pragma once

#include "PDF/Types/Geometry.h"
#include "app/model/preprocessors/PreprocessorParameters.h"
#include "toolbox/units/multi_unit.h"

#include <array>

namespace app::model {

// Base of the kinds that resize pages to a target size or by a scale factor.
// Keeps, for display, the trim-box size of the first page before and after the
// item's latest run. Not creatable by name.
class BaseResizingPreprocessorParameters : public PreprocessorParameters
{
    Q_OBJECT
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(toolbox::paper::universal_t width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(toolbox::paper::universal_t height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(toolbox::paper::universal_t inputWidth READ inputWidth NOTIFY labelsChanged)
    Q_PROPERTY(toolbox::paper::universal_t inputHeight READ inputHeight NOTIFY labelsChanged)
    Q_PROPERTY(toolbox::paper::universal_t outputWidth READ outputWidth NOTIFY labelsChanged)
    Q_PROPERTY(toolbox::paper::universal_t outputHeight READ outputHeight NOTIFY labelsChanged)

public:
    // 1.0 is 100 %; used in the percentage mode.
    double scale() const { return m_scale.get(); }
    void setScale(double scale) { m_scale.set(scale); }
    // The target size of the size mode.
    toolbox::paper::universal_t width() const { return m_width.get(); }
    void setWidth(const toolbox::paper::universal_t& width) { m_width.set(width); }
    toolbox::paper::universal_t height() const { return m_height.get(); }
    void setHeight(const toolbox::paper::universal_t& height) { m_height.set(height); }

    toolbox::paper::universal_t inputWidth() const;
    toolbox::paper::universal_t inputHeight() const;
    toolbox::paper::universal_t outputWidth() const;
    toolbox::paper::universal_t outputHeight() const;

    // Sizes in points; announces only a change beyond rounding noise.
    void setSizes(const pdf::SizeTemplate<double>& input, const pdf::SizeTemplate<double>& output);

signals:
    void scaleChanged();
    void widthChanged();
    void heightChanged();
    void labelsChanged();

protected:
    explicit BaseResizingPreprocessorParameters(toolbox::qt::model::Document* doc);

private:
    // Input width, input height, output width, output height.
    std::array<double, 4> m_sizes{};
    toolbox::qt::model::DataProperty<double> m_scale{this, "scale"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_width{this, "width"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_height{this, "height"};
};

} // namespace app::model

#pragma once

#include "app/model/marks/MarkParameters.h"
#include "toolbox/units/multi_unit.h"

namespace app::model {

// One bit per position of a mark; registered for the mask of registration targets.
using bitmask_t = unsigned int;

// A registration target drawn from a PDF file at the positions whose bits are
// set in `mask`. The kinds differ in what the bits mean and in their defaults.
class RegistrationTargetParameters : public MarkParameters
{
    Q_OBJECT
    Q_PROPERTY(app::model::bitmask_t mask READ get_mask WRITE set_mask NOTIFY maskChanged)
    Q_PROPERTY(QString image READ get_image WRITE set_image NOTIFY imageChanged)
    Q_PROPERTY(toolbox::paper::universal_t distance READ get_distance WRITE set_distance NOTIFY distanceChanged)
    Q_PROPERTY(double scale READ get_scale WRITE set_scale NOTIFY scaleChanged)
    Q_PROPERTY(
        bool relativeToContent READ get_relativeToContent WRITE set_relativeToContent NOTIFY relativeToContentChanged)

public:
    // True when `mask` and pos share a set bit.
    Q_INVOKABLE bool location(app::model::bitmask_t pos) const;
    // Sets or clears the bits of pos; writes nothing when the position already
    // counts as shown (or hidden), so no undo step is recorded then.
    Q_INVOKABLE void setLocation(app::model::bitmask_t pos, bool bVisible);

    bitmask_t get_mask() const { return mask.get(); }
    void set_mask(bitmask_t value) { mask.set(value); }
    QString get_image() const { return image.get(); }
    void set_image(const QString& value) { image.set(value); }
    toolbox::paper::universal_t get_distance() const { return distance.get(); }
    void set_distance(const toolbox::paper::universal_t& value) { distance.set(value); }
    double get_scale() const { return scale.get(); }
    void set_scale(double value) { scale.set(value); }
    bool get_relativeToContent() const { return relativeToContent.get(); }
    void set_relativeToContent(bool value) { relativeToContent.set(value); }

    toolbox::qt::model::DataProperty<bitmask_t> mask{this, "mask"};
    toolbox::qt::model::DataProperty<QString> image{this, "image"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> distance{this, "distance"};
    toolbox::qt::model::DataProperty<double> scale{this, "scale"};
    toolbox::qt::model::DataProperty<bool> relativeToContent{this, "relativeToContent"};

signals:
    void maskChanged();
    void imageChanged();
    void distanceChanged();
    void scaleChanged();
    void relativeToContentChanged();

protected:
    RegistrationTargetParameters(toolbox::qt::model::Document* doc, bitmask_t defaultMask, const QString& defaultImage);
};

} // namespace app::model

/*
 * Gathers what the kinds of line marks share, so that a derived class adds only its own settings.
 * A derived constructor passes its smallest margin to the protected constructor here, which
 * registers the settings with their defaults and bounds; the derived class then registers its own.
 * Getters, setters and handles all work on the stored values.
 */
#pragma once

#include "app/model/FVMetaStore.h"
#include "app/model/marks/MarkParameters.h"
#include "toolbox/units/multi_unit.h"

namespace app::model {

// Short lines that guide cutting, folding or perforating: their colour, their
// distance from the edge they mark, their length and width.
class LineMarksParameters : public MarkParameters
{
    Q_OBJECT
    Q_PROPERTY(FVMetaStore::eMarksColor color READ get_color WRITE set_color NOTIFY colorChanged)
    Q_PROPERTY(toolbox::paper::universal_t margin READ get_margin WRITE set_margin NOTIFY marginChanged)
    Q_PROPERTY(toolbox::paper::universal_t length READ get_length WRITE set_length NOTIFY lengthChanged)
    Q_PROPERTY(toolbox::paper::universal_t width READ get_width WRITE set_width NOTIFY widthChanged)
    Q_PROPERTY(bool outsideOnly READ get_outsideOnly WRITE set_outsideOnly NOTIFY outsideOnlyChanged)

public:
    // Getters return copies, so changing a returned length leaves the mark as it was; a new value
    // has to go through the setter or the handle.
    FVMetaStore::eMarksColor get_color() const { return color.get(); }
    void set_color(FVMetaStore::eMarksColor value) { color.set(value); }
    toolbox::paper::universal_t get_margin() const { return margin.get(); }
    void set_margin(const toolbox::paper::universal_t& value) { margin.set(value); }
    toolbox::paper::universal_t get_length() const { return length.get(); }
    void set_length(const toolbox::paper::universal_t& value) { length.set(value); }
    toolbox::paper::universal_t get_width() const { return width.get(); }
    void set_width(const toolbox::paper::universal_t& value) { width.set(value); }
    bool get_outsideOnly() const { return outsideOnly.get(); }
    void set_outsideOnly(bool value) { outsideOnly.set(value); }

    // Each handle is typed, and the type has to agree with the variant registered under the same
    // name: a length for margin, length and width, an eMarksColor for color.
    toolbox::qt::model::DataProperty<FVMetaStore::eMarksColor> color{this, "color"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> margin{this, "margin"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> length{this, "length"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> width{this, "width"};
    toolbox::qt::model::DataProperty<bool> outsideOnly{this, "outsideOnly"};

signals:
    // These are the NOTIFY signals of the properties above; bindings in the interface rely on them
    // to refresh.
    void colorChanged();
    void marginChanged();
    void lengthChanged();
    void widthChanged();
    void outsideOnlyChanged();

protected:
    // The kinds differ in the smallest margin, given in points.
    LineMarksParameters(toolbox::qt::model::Document* doc, double marginMinimum);
};

} // namespace app::model

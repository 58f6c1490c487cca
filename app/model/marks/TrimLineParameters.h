/*
 * Describes the line drawn around placed pages by three stored settings: its width, its offset and
 * its colour. Properties, accessors and DataProperty members all lead to the same entries, which
 * the constructor registers under the names used here.
 */
#pragma once

#include "app/model/FVMetaStore.h"
#include "app/model/marks/MarkParameters.h"
#include "toolbox/units/multi_unit.h"

namespace app::model {

// A rectangle around every placed page, grown or shrunk by `offset`.
class TrimLineParameters : public MarkParameters
{
    Q_OBJECT
    Q_PROPERTY(toolbox::paper::universal_t width READ get_width WRITE set_width NOTIFY widthChanged)
    Q_PROPERTY(toolbox::paper::universal_t offset READ get_offset WRITE set_offset NOTIFY offsetChanged)
    Q_PROPERTY(FVMetaStore::eMarksColor color READ get_color WRITE set_color NOTIFY colorChanged)

public:
    Q_INVOKABLE explicit TrimLineParameters(toolbox::qt::model::Document* doc);

    toolbox::paper::universal_t get_width() const { return width.get(); }
    void set_width(const toolbox::paper::universal_t& value) { width.set(value); }
    toolbox::paper::universal_t get_offset() const { return offset.get(); }
    // Unlike the width, the offset may be negative; its registered range is -1000 pt to 1000 pt.
    void set_offset(const toolbox::paper::universal_t& value) { offset.set(value); }
    FVMetaStore::eMarksColor get_color() const { return color.get(); }
    void set_color(FVMetaStore::eMarksColor value) { color.set(value); }

    // Each name must equal the one registered in the constructor, or the member and its entry no
    // longer belong together.
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> width{this, "width"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> offset{this, "offset"};
    toolbox::qt::model::DataProperty<FVMetaStore::eMarksColor> color{this, "color"};

signals:
    void widthChanged();
    void offsetChanged();
    void colorChanged();
};

} // namespace app::model

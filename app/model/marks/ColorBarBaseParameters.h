#pragma once

#include "app/model/marks/PlacedMarkParameters.h"

namespace app::model {

// A colour control strip along a side of every sheet, `size` thick, drawn
// once or repeated along the whole side.
class ColorBarBaseParameters : public PlacedMarkParameters
{
    Q_OBJECT
    Q_PROPERTY(bool tiled READ get_tiled WRITE set_tiled NOTIFY tiledChanged)
    Q_PROPERTY(toolbox::paper::universal_t size READ get_size WRITE set_size NOTIFY sizeChanged)

public:
    bool get_tiled() const { return tiled.get(); }
    void set_tiled(bool value) { tiled.set(value); }
    toolbox::paper::universal_t get_size() const { return size.get(); }
    void set_size(const toolbox::paper::universal_t& value) { size.set(value); }

    toolbox::qt::model::DataProperty<bool> tiled{this, "tiled"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> size{this, "size"};

signals:
    void tiledChanged();
    void sizeChanged();

protected:
    explicit ColorBarBaseParameters(toolbox::qt::model::Document* doc);
};

} // namespace app::model

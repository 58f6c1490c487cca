#pragma once

#include "app/model/marks/PlacedMarkParameters.h"

namespace app::model {

// A line of text placed on every sheet, in points of font size, optionally
// upside down.
class TextMarkParameters : public PlacedMarkParameters
{
    Q_OBJECT
    Q_PROPERTY(double fontSize READ get_fontSize WRITE set_fontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(bool flip READ get_flip WRITE set_flip NOTIFY flipChanged)

public:
    double get_fontSize() const { return fontSize.get(); }
    void set_fontSize(double value) { fontSize.set(value); }
    bool get_flip() const { return flip.get(); }
    void set_flip(bool value) { flip.set(value); }

    toolbox::qt::model::DataProperty<double> fontSize{this, "fontSize"};
    toolbox::qt::model::DataProperty<bool> flip{this, "flip"};

signals:
    void fontSizeChanged();
    void flipChanged();

protected:
    explicit TextMarkParameters(toolbox::qt::model::Document* doc);
};

} // namespace app::model

#pragma once

#include "app/model/marks/ColorBarBaseParameters.h"

namespace app::model {

// A colour bar taken from a PDF file among the colour-bar resources.
class ColorBarParameters : public ColorBarBaseParameters
{
    Q_OBJECT
    Q_PROPERTY(QString image READ get_image WRITE set_image NOTIFY imageChanged)

public:
    Q_INVOKABLE explicit ColorBarParameters(toolbox::qt::model::Document* doc);

    QString get_image() const { return image.get(); }
    void set_image(const QString& value) { image.set(value); }

    toolbox::qt::model::DataProperty<QString> image{this, "image"};

signals:
    void imageChanged();
};

} // namespace app::model

/*
 * Holds the text as typed, with its variables still in braces, and the colour to print it in.
 * Nothing here expands the variables, so get_text returns the template and not the printed
 * wording.
 */
#pragma once

#include "app/model/FVMetaStore.h"
#include "app/model/marks/TextMarkParameters.h"

namespace app::model {

// Free text whose variables in braces the imposition job fills in per sheet.
class CustomTextParameters : public TextMarkParameters
{
    Q_OBJECT
    Q_PROPERTY(QString text READ get_text WRITE set_text NOTIFY textChanged)
    Q_PROPERTY(FVMetaStore::eMarksColor color READ get_color WRITE set_color NOTIFY colorChanged)

public:
    // Registers both settings in its body, after the base class is built.
    Q_INVOKABLE explicit CustomTextParameters(toolbox::qt::model::Document* doc);

    QString get_text() const { return text.get(); }
    void set_text(const QString& value) { text.set(value); }
    FVMetaStore::eMarksColor get_color() const { return color.get(); }
    void set_color(FVMetaStore::eMarksColor value) { color.set(value); }

    toolbox::qt::model::DataProperty<QString> text{this, "text"};
    toolbox::qt::model::DataProperty<FVMetaStore::eMarksColor> color{this, "color"};

signals:
    void textChanged();
    void colorChanged();
};

} // namespace app::model

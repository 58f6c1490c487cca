/*
 * Adds barcode content and appearance to a placed mark: kind, text, scale, size and colour.
 * Callers and QML read and write them through the getters and setters, which forward to
 * DataProperty members; those are tied to their property by the name string that the constructor
 * also registers.
 */
#pragma once

#include "app/model/FVMetaStore.h"
#include "app/model/marks/PlacedMarkParameters.h"

namespace app::model {

// One barcode per sheet whose content, like a text mark's, may hold variables.
// `height` is the bar height of a Code 39 symbol and the width of the
// two-dimensional kinds; `scale` magnifies Code 39 only.
class BarcodeParameters : public PlacedMarkParameters
{
    Q_OBJECT
    Q_PROPERTY(app::model::BarcodeParameters::eType type READ get_type WRITE set_type NOTIFY typeChanged)
    Q_PROPERTY(QString text READ get_text WRITE set_text NOTIFY textChanged)
    Q_PROPERTY(double scale READ get_scale WRITE set_scale NOTIFY scaleChanged)
    Q_PROPERTY(toolbox::paper::universal_t height READ get_height WRITE set_height NOTIFY heightChanged)
    Q_PROPERTY(FVMetaStore::eMarksColor color READ get_color WRITE set_color NOTIFY colorChanged)

public:
    // Unscoped, so the constructor can write Code39 without a qualifier; as a nested type it is
    // named in full in Q_PROPERTY to match its meta-type name.
    enum eType : int { Code39 = 0, QRCode = 1, DataMatrix = 2 };
    Q_ENUM(eType)

    Q_INVOKABLE explicit BarcodeParameters(toolbox::qt::model::Document* doc);

    eType get_type() const { return type.get(); }
    void set_type(eType value) { type.set(value); }
    QString get_text() const { return text.get(); }
    void set_text(const QString& value) { text.set(value); }
    double get_scale() const { return scale.get(); }
    void set_scale(double value) { scale.set(value); }
    toolbox::paper::universal_t get_height() const { return height.get(); }
    void set_height(const toolbox::paper::universal_t& value) { height.set(value); }
    // An interface colour, not a PDF one; enum_cast turns it into a pdf::eColor.
    FVMetaStore::eMarksColor get_color() const { return color.get(); }
    void set_color(FVMetaStore::eMarksColor value) { color.set(value); }

    // A name misspelt here would not be caught by the compiler, since it is only a string.
    toolbox::qt::model::DataProperty<eType> type{this, "type"};
    toolbox::qt::model::DataProperty<QString> text{this, "text"};
    toolbox::qt::model::DataProperty<double> scale{this, "scale"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> height{this, "height"};
    toolbox::qt::model::DataProperty<FVMetaStore::eMarksColor> color{this, "color"};

signals:
    void typeChanged();
    void textChanged();
    void scaleChanged();
    void heightChanged();
    void colorChanged();
};

} // namespace app::model

/*
 * Stores how a page of a PDF file is stamped on the sheets: which file, how it is turned and
 * scaled, and how it behaves on backs and over several pages. The place on the sheet is left to
 * the base class. Each setting has a Qt property for the interface and a public handle for C++
 * code, and both lead to the same stored value.
 */
#pragma once

#include "app/model/marks/PlacedMarkParameters.h"

namespace app::model {

// A page of a user's PDF file (a stamp, a logo) placed on every sheet, turned
// by a right angle if wanted and scaled; with `multipageMark` the sheets take
// the file's pages in turn.
class CustomMarkParameters : public PlacedMarkParameters
{
    Q_OBJECT
    Q_PROPERTY(bool beforePages READ get_beforePages WRITE set_beforePages NOTIFY beforePagesChanged)
    Q_PROPERTY(pdf::eRotation angle READ get_angle WRITE set_angle NOTIFY angleChanged)
    Q_PROPERTY(bool multipageMark READ get_multipageMark WRITE set_multipageMark NOTIFY multipageMarkChanged)
    Q_PROPERTY(bool flipOnBacks READ get_flipOnBacks WRITE set_flipOnBacks NOTIFY flipOnBacksChanged)
    Q_PROPERTY(double scale READ get_scale WRITE set_scale NOTIFY scaleChanged)
    Q_PROPERTY(QString image READ get_image WRITE set_image NOTIFY imageChanged)

public:
    // Creation through Qt's meta-object system depends on this parameter list, so a change to it
    // also affects callers that pass arguments at run time.
    Q_INVOKABLE explicit CustomMarkParameters(toolbox::qt::model::Document* doc);

    bool get_beforePages() const { return beforePages.get(); }
    void set_beforePages(bool value) { beforePages.set(value); }
    pdf::eRotation get_angle() const { return angle.get(); }
    void set_angle(pdf::eRotation value) { angle.set(value); }
    bool get_multipageMark() const { return multipageMark.get(); }
    void set_multipageMark(bool value) { multipageMark.set(value); }
    bool get_flipOnBacks() const { return flipOnBacks.get(); }
    void set_flipOnBacks(bool value) { flipOnBacks.set(value); }
    double get_scale() const { return scale.get(); }
    void set_scale(double value) { scale.set(value); }
    QString get_image() const { return image.get(); }
    void set_image(const QString& value) { image.set(value); }

    // Member initialisers run before the constructor's body, so these handles exist before their
    // settings are registered and must not be read earlier than that.
    toolbox::qt::model::DataProperty<bool> beforePages{this, "beforePages"};
    toolbox::qt::model::DataProperty<pdf::eRotation> angle{this, "angle"};
    toolbox::qt::model::DataProperty<bool> multipageMark{this, "multipageMark"};
    toolbox::qt::model::DataProperty<bool> flipOnBacks{this, "flipOnBacks"};
    toolbox::qt::model::DataProperty<double> scale{this, "scale"};
    toolbox::qt::model::DataProperty<QString> image{this, "image"};

signals:
    void beforePagesChanged();
    void angleChanged();
    void multipageMarkChanged();
    void flipOnBacksChanged();
    void scaleChanged();
    void imageChanged();
};

} // namespace app::model

/*
 * Holds the settings of a corner mark as named model properties: which corner, two offsets, and
 * the length and width. Each getter and setter goes through a DataProperty member tied to this
 * object by name, and Q_PROPERTY offers the same pairs to QML and the meta-object system. The
 * constructor registers a default and bounds under each of those names, so the names must agree in
 * both places.
 */
#pragma once

#include "PDF/Types/ImpositionEnums.h"
#include "app/model/marks/MarkParameters.h"
#include "toolbox/units/multi_unit.h"

namespace app::model {

// An L-shaped mark at one corner of the sheet. A new one is printed on the
// fronts only, though its registered default stays both sides.
class AngleMarkParameters : public MarkParameters
{
    Q_OBJECT
    Q_PROPERTY(pdf::imposition::eCornerPosition position READ get_position WRITE set_position NOTIFY positionChanged)
    Q_PROPERTY(toolbox::paper::universal_t offsetHorizontal READ get_offsetHorizontal WRITE set_offsetHorizontal NOTIFY
                   offsetHorizontalChanged)
    Q_PROPERTY(toolbox::paper::universal_t offsetVertical READ get_offsetVertical WRITE set_offsetVertical NOTIFY
                   offsetVerticalChanged)
    Q_PROPERTY(toolbox::paper::universal_t length READ get_length WRITE set_length NOTIFY lengthChanged)
    Q_PROPERTY(toolbox::paper::universal_t width READ get_width WRITE set_width NOTIFY widthChanged)

public:
    // Q_INVOKABLE lets the meta-object system build a mark from a document pointer.
    Q_INVOKABLE explicit AngleMarkParameters(toolbox::qt::model::Document* doc);

    pdf::imposition::eCornerPosition get_position() const { return position.get(); }
    // Setters pass the value straight on; no range is checked here.
    void set_position(pdf::imposition::eCornerPosition value) { position.set(value); }
    toolbox::paper::universal_t get_offsetHorizontal() const { return offsetHorizontal.get(); }
    void set_offsetHorizontal(const toolbox::paper::universal_t& value) { offsetHorizontal.set(value); }
    toolbox::paper::universal_t get_offsetVertical() const { return offsetVertical.get(); }
    void set_offsetVertical(const toolbox::paper::universal_t& value) { offsetVertical.set(value); }
    toolbox::paper::universal_t get_length() const { return length.get(); }
    void set_length(const toolbox::paper::universal_t& value) { length.set(value); }
    toolbox::paper::universal_t get_width() const { return width.get(); }
    void set_width(const toolbox::paper::universal_t& value) { width.set(value); }

    // These members are built before the constructor body registers the names, so each
    // DataProperty is created while its property doesn't exist yet.
    toolbox::qt::model::DataProperty<pdf::imposition::eCornerPosition> position{this, "position"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> offsetHorizontal{this, "offsetHorizontal"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> offsetVertical{this, "offsetVertical"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> length{this, "length"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> width{this, "width"};

signals:
    // The names must match the NOTIFY entries above; the setters do not emit these signals
    // themselves.
    void positionChanged();
    void offsetHorizontalChanged();
    void offsetVerticalChanged();
    void lengthChanged();
    void widthChanged();
};

} // namespace app::model

/*
 * Holds the position settings that several kinds of mark share and exposes them to Qt as
 * properties. Each getter and setter forwards to a DataProperty member, which is tied to a stored
 * entry by its name. A derived kind fills in a Placement and hands it to the protected
 * constructor, which registers those entries with their defaults and bounds.
 */
#pragma once

#include "PDF/Types/Enums.h"
#include "app/model/marks/MarkParameters.h"
#include "toolbox/units/multi_unit.h"

namespace app::model {

// A mark placed once per sheet at a side (or centre line) of the content or
// of the sheet, aligned along it and shifted by the two offsets.
class PlacedMarkParameters : public MarkParameters
{
    Q_OBJECT
    Q_PROPERTY(
        bool relativeToContent READ get_relativeToContent WRITE set_relativeToContent NOTIFY relativeToContentChanged)
    Q_PROPERTY(pdf::eSheetSide location READ get_location WRITE set_location NOTIFY locationChanged)
    Q_PROPERTY(pdf::eSheetSideAlign alignment READ get_alignment WRITE set_alignment NOTIFY alignmentChanged)
    Q_PROPERTY(toolbox::paper::universal_t offsetHorizontal READ get_offsetHorizontal WRITE set_offsetHorizontal NOTIFY
                   offsetHorizontalChanged)
    Q_PROPERTY(toolbox::paper::universal_t offsetVertical READ get_offsetVertical WRITE set_offsetVertical NOTIFY
                   offsetVerticalChanged)

public:
    bool get_relativeToContent() const { return relativeToContent.get(); }
    void set_relativeToContent(bool value) { relativeToContent.set(value); }
    pdf::eSheetSide get_location() const { return location.get(); }
    void set_location(pdf::eSheetSide value) { location.set(value); }
    pdf::eSheetSideAlign get_alignment() const { return alignment.get(); }
    void set_alignment(pdf::eSheetSideAlign value) { alignment.set(value); }
    toolbox::paper::universal_t get_offsetHorizontal() const { return offsetHorizontal.get(); }
    void set_offsetHorizontal(const toolbox::paper::universal_t& value) { offsetHorizontal.set(value); }
    toolbox::paper::universal_t get_offsetVertical() const { return offsetVertical.get(); }
    void set_offsetVertical(const toolbox::paper::universal_t& value) { offsetVertical.set(value); }

    // The names given here must match those registered in the constructor and those of the
    // Q_PROPERTY lines; rename all of them together.
    toolbox::qt::model::DataProperty<bool> relativeToContent{this, "relativeToContent"};
    toolbox::qt::model::DataProperty<pdf::eSheetSide> location{this, "location"};
    toolbox::qt::model::DataProperty<pdf::eSheetSideAlign> alignment{this, "alignment"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> offsetHorizontal{this, "offsetHorizontal"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> offsetVertical{this, "offsetVertical"};

signals:
    void relativeToContentChanged();
    void locationChanged();
    void alignmentChanged();
    void offsetHorizontalChanged();
    void offsetVerticalChanged();

protected:
    // Where a new mark of a kind stands.
    struct Placement
    {
        // The order of these fields matters, because derived kinds may fill the struct by
        // position.
        bool relativeToContent = true;
        pdf::eSheetSide location = pdf::eSheetSide::Left;
        pdf::eSheetSideAlign alignment = pdf::eSheetSideAlign::Near;
        // Unit of the starting offsetVertical only; the limit below is in points whatever is
        // chosen here.
        toolbox::physical::units::length offsetVerticalUnit = toolbox::physical::units::pt;
        double offsetVertical = 0;
        // Both offsets stay within plus or minus this many points.
        double offsetLimit = 0;
    };

    // Protected, so only derived kinds can be built. The placement is read during construction and
    // not kept, so a temporary will do.
    PlacedMarkParameters(toolbox::qt::model::Document* doc, const Placement& placement);
};

} // namespace app::model

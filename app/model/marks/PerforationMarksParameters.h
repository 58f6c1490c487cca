/*
 * Describes a perforated edge: the page side it runs along, the spacing of the marks, whether the
 * line is dashed and whether it flips on backs. The look of the lines comes from the base class.
 * The values live in the data store under their names, and the accessors and handles are two ways
 * to the same value.
 */
#pragma once

#include "PDF/Types/Enums.h"
#include "app/model/GapValues.h"
#include "app/model/marks/LineMarksParameters.h"

namespace app::model {

// Perforation marks at intervals along one side of every placed page.
class PerforationMarksParameters : public LineMarksParameters
{
    Q_OBJECT
    Q_PROPERTY(pdf::ePageSide side READ get_side WRITE set_side NOTIFY sideChanged)
    Q_PROPERTY(app::model::GapValues intervals READ get_intervals WRITE set_intervals NOTIFY intervalsChanged)
    Q_PROPERTY(bool dashedLine READ get_dashedLine WRITE set_dashedLine NOTIFY dashedLineChanged)
    Q_PROPERTY(bool flipOnBacks READ get_flipOnBacks WRITE set_flipOnBacks NOTIFY flipOnBacksChanged)

public:
    // Needs the document that the base classes pass on to DataStore.
    Q_INVOKABLE explicit PerforationMarksParameters(toolbox::qt::model::Document* doc);

    pdf::ePageSide get_side() const { return side.get(); }
    void set_side(pdf::ePageSide value) { side.set(value); }
    GapValues get_intervals() const { return intervals.get(); }
    void set_intervals(const GapValues& value) { intervals.set(value); }
    bool get_dashedLine() const { return dashedLine.get(); }
    void set_dashedLine(bool value) { dashedLine.set(value); }
    bool get_flipOnBacks() const { return flipOnBacks.get(); }
    void set_flipOnBacks(bool value) { flipOnBacks.set(value); }

    toolbox::qt::model::DataProperty<pdf::ePageSide> side{this, "side"};
    // GapValues pairs a text with a unit, so setting the intervals replaces both together.
    toolbox::qt::model::DataProperty<GapValues> intervals{this, "intervals"};
    toolbox::qt::model::DataProperty<bool> dashedLine{this, "dashedLine"};
    toolbox::qt::model::DataProperty<bool> flipOnBacks{this, "flipOnBacks"};

signals:
    void sideChanged();
    void intervalsChanged();
    void dashedLineChanged();
    void flipOnBacksChanged();
};

} // namespace app::model

/*
 * Extends the line settings with those of crop marks alone. Colour, margin, length, width and the
 * outside-only switch come from the base class; the three settings here are stored the same way,
 * each reached by a handle or by its getter and setter.
 */
#pragma once

#include "app/model/marks/LineMarksParameters.h"

namespace app::model {

// Crop marks at the corners of every placed page.
class CropMarksParameters : public LineMarksParameters
{
    Q_OBJECT
    Q_PROPERTY(toolbox::paper::universal_t offset READ get_offset WRITE set_offset NOTIFY offsetChanged)
    Q_PROPERTY(bool inverted READ get_inverted WRITE set_inverted NOTIFY invertedChanged)
    Q_PROPERTY(bool skipEmptyPages READ get_skipEmptyPages WRITE set_skipEmptyPages NOTIFY skipEmptyPagesChanged)

public:
    // Passes 0 to the base class as the smallest margin.
    Q_INVOKABLE explicit CropMarksParameters(toolbox::qt::model::Document* doc);

    toolbox::paper::universal_t get_offset() const { return offset.get(); }
    void set_offset(const toolbox::paper::universal_t& value) { offset.set(value); }
    bool get_inverted() const { return inverted.get(); }
    void set_inverted(bool value) { inverted.set(value); }
    bool get_skipEmptyPages() const { return skipEmptyPages.get(); }
    void set_skipEmptyPages(bool value) { skipEmptyPages.set(value); }

    // Renaming a handle's string means renaming it in the constructor's registration too.
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> offset{this, "offset"};
    toolbox::qt::model::DataProperty<bool> inverted{this, "inverted"};
    toolbox::qt::model::DataProperty<bool> skipEmptyPages{this, "skipEmptyPages"};

signals:
    void offsetChanged();
    void invertedChanged();
    void skipEmptyPagesChanged();
};

} // namespace app::model

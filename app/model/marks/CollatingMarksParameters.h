/*
 * Holds the size, colour and numbering switch of collating marks on top of the settings common to
 * marks. Property access from Qt goes through the getters and setters, which forward to the
 * handles; code holding the object can use the handles directly.
 */
#pragma once

#include "app/model/FVMetaStore.h"
#include "app/model/marks/MarkParameters.h"
#include "toolbox/units/multi_unit.h"

namespace app::model {

// Squares on the spines of booklet signatures that show their order when gathered.
class CollatingMarksParameters : public MarkParameters
{
    Q_OBJECT
    Q_PROPERTY(toolbox::paper::universal_t size READ get_size WRITE set_size NOTIFY sizeChanged)
    Q_PROPERTY(FVMetaStore::eMarksColor color READ get_color WRITE set_color NOTIFY colorChanged)
    Q_PROPERTY(bool addNumbers READ get_addNumbers WRITE set_addNumbers NOTIFY addNumbersChanged)

public:
    // Q_INVOKABLE lets Qt's meta-object system create the mark from its class description.
    Q_INVOKABLE explicit CollatingMarksParameters(toolbox::qt::model::Document* doc);

    toolbox::paper::universal_t get_size() const { return size.get(); }
    void set_size(const toolbox::paper::universal_t& value) { size.set(value); }
    FVMetaStore::eMarksColor get_color() const { return color.get(); }
    void set_color(FVMetaStore::eMarksColor value) { color.set(value); }
    bool get_addNumbers() const { return addNumbers.get(); }
    void set_addNumbers(bool value) { addNumbers.set(value); }

    // The quoted name must equal the one the constructor registers, since that string is what
    // links handle and setting.
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> size{this, "size"};
    toolbox::qt::model::DataProperty<FVMetaStore::eMarksColor> color{this, "color"};
    toolbox::qt::model::DataProperty<bool> addNumbers{this, "addNumbers"};

signals:
    void sizeChanged();
    void colorChanged();
    void addNumbersChanged();
};

} // namespace app::model

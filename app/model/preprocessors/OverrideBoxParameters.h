/*
 * Holds the choices for setting a page box: which box to measure from, which box to set, and an
 * offset per side with two flags that say how to read the offsets. The accessors only pass values
 * to and from stored entries, and no geometry is computed here. Code that applies the settings has
 * to combine the flags with the offsets itself.
 */
#pragma once

#include "PDF/Types/Enums.h"
#include "app/model/preprocessors/PreprocessorParameters.h"
#include "toolbox/units/multi_unit.h"

namespace app::model {

// Sets the trim or bleed box of every page by offsets from a reference box.
class OverrideBoxParameters : public PreprocessorParameters
{
    Q_OBJECT
    Q_PROPERTY(pdf::ePageBoxType referenceBox READ referenceBox WRITE setReferenceBox NOTIFY referenceBoxChanged)
    Q_PROPERTY(eTargetBox targetBox READ targetBox WRITE setTargetBox NOTIFY targetBoxChanged)
    Q_PROPERTY(bool same READ same WRITE setSame NOTIFY sameChanged)
    Q_PROPERTY(bool inside READ inside WRITE setInside NOTIFY insideChanged)
    Q_PROPERTY(toolbox::paper::universal_t left READ left WRITE setLeft NOTIFY leftChanged)
    Q_PROPERTY(toolbox::paper::universal_t right READ right WRITE setRight NOTIFY rightChanged)
    Q_PROPERTY(toolbox::paper::universal_t top READ top WRITE setTop NOTIFY topChanged)
    Q_PROPERTY(toolbox::paper::universal_t bottom READ bottom WRITE setBottom NOTIFY bottomChanged)

public:
    // The box that is set; any other stored value is refused by the chain.
    enum eTargetBox : int { TargetTrimBox = 0, TargetBleedBox = 1 };
    // Lets Qt's meta-object system know the enum, which the targetBox property uses as its type.
    Q_ENUM(eTargetBox)

    Q_INVOKABLE explicit OverrideBoxParameters(toolbox::qt::model::Document* doc);

    // The reference may be any ePageBoxType, whereas the target is limited to the two boxes of
    // eTargetBox.
    pdf::ePageBoxType referenceBox() const { return m_referenceBox.get(); }
    void setReferenceBox(pdf::ePageBoxType box) { m_referenceBox.set(box); }
    eTargetBox targetBox() const { return m_targetBox.get(); }
    void setTargetBox(eTargetBox box) { m_targetBox.set(box); }
    // One offset for all sides: left then serves for every side.
    bool same() const { return m_same.get(); }
    // Writes the flag alone. The other three offsets keep their values, so they apply again once
    // the flag is cleared.
    void setSame(bool same) { m_same.set(same); }
    // Offsets are measured inwards from the reference box when true.
    bool inside() const { return m_inside.get(); }
    // Changes how the offsets are read, not their stored values: 10 mm stays 10 mm.
    void setInside(bool inside) { m_inside.set(inside); }
    toolbox::paper::universal_t left() const { return m_left.get(); }
    void setLeft(const toolbox::paper::universal_t& offset) { m_left.set(offset); }
    // Returns the side's own stored offset even while same() is true, as top and bottom do; check
    // same() first and use left() in that case.
    toolbox::paper::universal_t right() const { return m_right.get(); }
    void setRight(const toolbox::paper::universal_t& offset) { m_right.set(offset); }
    toolbox::paper::universal_t top() const { return m_top.get(); }
    void setTop(const toolbox::paper::universal_t& offset) { m_top.set(offset); }
    toolbox::paper::universal_t bottom() const { return m_bottom.get(); }
    void setBottom(const toolbox::paper::universal_t& offset) { m_bottom.set(offset); }

signals:
    void referenceBoxChanged();
    void targetBoxChanged();
    void sameChanged();
    void insideChanged();
    void leftChanged();
    void rightChanged();
    void topChanged();
    void bottomChanged();

private:
    // The names tie these members to the entries registered in the constructor; a member and its
    // entry must also agree on the value type.
    toolbox::qt::model::DataProperty<pdf::ePageBoxType> m_referenceBox{this, "referenceBox"};
    toolbox::qt::model::DataProperty<eTargetBox> m_targetBox{this, "targetBox"};
    toolbox::qt::model::DataProperty<bool> m_same{this, "same"};
    toolbox::qt::model::DataProperty<bool> m_inside{this, "inside"};
    // All four sides are registered with identical defaults and bounds.
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_left{this, "left"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_right{this, "right"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_top{this, "top"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_bottom{this, "bottom"};
};

} // namespace app::model

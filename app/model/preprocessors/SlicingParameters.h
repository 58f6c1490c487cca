/*
 * Holds the settings of the slicing grid as typed properties for C++ and for Qt's property system.
 * Each getter and setter goes through a DataProperty member, which names its value in the data
 * store by key, so the class keeps no plain copy of a setting. Defaults and limits are set where
 * the constructor registers the same keys.
 */
#pragma once

#include "PDF/Types/Enums.h"
#include "app/model/preprocessors/PreprocessorParameters.h"
#include "toolbox/units/multi_unit.h"

namespace app::model {

// Cuts every page into a grid of cols x rows cells laid in its reference box;
// each cell becomes a page.
class SlicingParameters : public PreprocessorParameters
{
    Q_OBJECT
    Q_PROPERTY(pdf::ePageBoxType referenceBox READ referenceBox WRITE setReferenceBox NOTIFY referenceBoxChanged)
    Q_PROPERTY(toolbox::paper::universal_t pageWidth READ pageWidth WRITE setPageWidth NOTIFY pageWidthChanged)
    Q_PROPERTY(toolbox::paper::universal_t pageHeight READ pageHeight WRITE setPageHeight NOTIFY pageHeightChanged)
    Q_PROPERTY(int cols READ cols WRITE setCols NOTIFY colsChanged)
    Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(toolbox::paper::universal_t startx READ startx WRITE setStartx NOTIFY startxChanged)
    Q_PROPERTY(toolbox::paper::universal_t starty READ starty WRITE setStarty NOTIFY startyChanged)
    Q_PROPERTY(toolbox::paper::universal_t gapx READ gapx WRITE setGapx NOTIFY gapxChanged)
    Q_PROPERTY(toolbox::paper::universal_t gapy READ gapy WRITE setGapy NOTIFY gapyChanged)

public:
    // Q_INVOKABLE lets the meta-object system construct the class, as through
    // QMetaObject::newInstance.
    Q_INVOKABLE explicit SlicingParameters(toolbox::qt::model::Document* doc);

    pdf::ePageBoxType referenceBox() const { return m_referenceBox.get(); }
    void setReferenceBox(pdf::ePageBoxType box) { m_referenceBox.set(box); }
    // The size of one cell.
    toolbox::paper::universal_t pageWidth() const { return m_pageWidth.get(); }
    void setPageWidth(const toolbox::paper::universal_t& width) { m_pageWidth.set(width); }
    toolbox::paper::universal_t pageHeight() const { return m_pageHeight.get(); }
    void setPageHeight(const toolbox::paper::universal_t& height) { m_pageHeight.set(height); }
    // Columns and rows are registered from 1 to 20, so one item describes at most 20 x 20 = 400
    // cells per page.
    int cols() const { return m_cols.get(); }
    void setCols(int cols) { m_cols.set(cols); }
    int rows() const { return m_rows.get(); }
    void setRows(int rows) { m_rows.set(rows); }
    // Offset of the first cell.
    toolbox::paper::universal_t startx() const { return m_startx.get(); }
    void setStartx(const toolbox::paper::universal_t& offset) { m_startx.set(offset); }
    toolbox::paper::universal_t starty() const { return m_starty.get(); }
    void setStarty(const toolbox::paper::universal_t& offset) { m_starty.set(offset); }
    // Gaps between neighbouring cells.
    toolbox::paper::universal_t gapx() const { return m_gapx.get(); }
    // The gap lies between cells only: 3 columns have 2 gaps, so widths of 40 mm and gaps of 5 mm
    // span 3 x 40 + 2 x 5 = 130 mm.
    void setGapx(const toolbox::paper::universal_t& gap) { m_gapx.set(gap); }
    toolbox::paper::universal_t gapy() const { return m_gapy.get(); }
    void setGapy(const toolbox::paper::universal_t& gap) { m_gapy.set(gap); }

signals:
    // Named by the NOTIFY clauses above; the setters do not emit them directly but leave the
    // change to DataProperty.
    void referenceBoxChanged();
    void pageWidthChanged();
    void pageHeightChanged();
    void colsChanged();
    void rowsChanged();
    void startxChanged();
    void startyChanged();
    void gapxChanged();
    void gapyChanged();

private:
    // The keys must match those registered in the constructor, letter for letter. These members
    // are built after the DataStore base but before the constructor body, so they exist before
    // their keys are registered.
    toolbox::qt::model::DataProperty<pdf::ePageBoxType> m_referenceBox{this, "referenceBox"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_pageWidth{this, "pageWidth"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_pageHeight{this, "pageHeight"};
    toolbox::qt::model::DataProperty<int> m_cols{this, "cols"};
    toolbox::qt::model::DataProperty<int> m_rows{this, "rows"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_startx{this, "startx"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_starty{this, "starty"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_gapx{this, "gapx"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_gapy{this, "gapy"};
};

} // namespace app::model

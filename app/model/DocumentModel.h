/*
 * Holds every setting of one imposition job as a named property that C++, Qt's meta-object system
 * and QML can all reach. A value goes in through its setter to DataProperty::set and comes back
 * through its getter from DataProperty::get; the matching signal carries no value, so a listener
 * calls the getter again. Parameters for all the layouts live side by side, and layoutType says
 * which layout is chosen. The source page size stands apart as a plain member outside this
 * mechanism. A new setting needs five matching pieces: the Q_PROPERTY line, getter, setter, signal
 * and DataProperty member.
 */
#pragma once

#include "PDF/Types/BookletEnums.h"
#include "PDF/Types/ImpositionEnums.h"
#include "app/model/GapValues.h"
#include "app/model/marks/MarksList.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "toolbox/qt/model/DataProperty.h"
#include "toolbox/qt/model/DataStore.h"
#include "toolbox/units/multi_unit.h"

#include <QSizeF>
#include <QString>

#include <memory>

namespace app::model {

// The root store of a job: the layout and its parameters, the sheet, the
// content placement, the duplex settings, the output order, the printer's
// marks and the preprocessors.
class DocumentModel : public toolbox::qt::model::DataStore
{
    Q_OBJECT
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(bool automaticGrid READ automaticGrid WRITE setAutomaticGrid NOTIFY automaticGridChanged)
    Q_PROPERTY(QString flipRules READ flipRules WRITE setFlipRules NOTIFY flipRulesChanged)
    Q_PROPERTY(bool rotate90 READ rotate90 WRITE setRotate90 NOTIFY rotate90Changed)
    Q_PROPERTY(int dutchCutExtraColumns READ dutchCutExtraColumns WRITE setDutchCutExtraColumns NOTIFY
                   dutchCutExtraColumnsChanged)
    Q_PROPERTY(int dutchCutExtraRows READ dutchCutExtraRows WRITE setDutchCutExtraRows NOTIFY dutchCutExtraRowsChanged)
    Q_PROPERTY(
        int dutchCutPageCopies READ dutchCutPageCopies WRITE setDutchCutPageCopies NOTIFY dutchCutPageCopiesChanged)
    Q_PROPERTY(QString dutchCutExtraFlipRules READ dutchCutExtraFlipRules WRITE setDutchCutExtraFlipRules NOTIFY
                   dutchCutExtraFlipRulesChanged)
    Q_PROPERTY(
        pdf::imposition::eDutchCutExtraBlockAlignment dutchCutExtraBlockAlignment READ dutchCutExtraBlockAlignment WRITE
            setDutchCutExtraBlockAlignment NOTIFY dutchCutExtraBlockAlignmentChanged)
    Q_PROPERTY(bool dutchCutCutStack READ dutchCutCutStack WRITE setDutchCutCutStack NOTIFY dutchCutCutStackChanged)
    Q_PROPERTY(
        app::model::DocumentModel::eLayout layoutType READ layoutType WRITE setLayoutType NOTIFY layoutTypeChanged)
    Q_PROPERTY(
        app::model::GapValues gapsHorizontal READ gapsHorizontal WRITE setGapsHorizontal NOTIFY gapsHorizontalChanged)
    Q_PROPERTY(app::model::GapValues gapsVertical READ gapsVertical WRITE setGapsVertical NOTIFY gapsVerticalChanged)
    Q_PROPERTY(int gridStepAndRepeatColumns READ gridStepAndRepeatColumns WRITE setGridStepAndRepeatColumns NOTIFY
                   gridStepAndRepeatColumnsChanged)
    Q_PROPERTY(int gridStepAndRepeatRows READ gridStepAndRepeatRows WRITE setGridStepAndRepeatRows NOTIFY
                   gridStepAndRepeatRowsChanged)
    Q_PROPERTY(toolbox::paper::universal_t gridStepAndRepeatGapH READ gridStepAndRepeatGapH WRITE
                   setGridStepAndRepeatGapH NOTIFY gridStepAndRepeatGapHChanged)
    Q_PROPERTY(toolbox::paper::universal_t gridStepAndRepeatGapV READ gridStepAndRepeatGapV WRITE
                   setGridStepAndRepeatGapV NOTIFY gridStepAndRepeatGapVChanged)
    Q_PROPERTY(pdf::imposition::eCutStackOrder cutStackPagesOrder READ cutStackPagesOrder WRITE setCutStackPagesOrder
                   NOTIFY cutStackPagesOrderChanged)
    Q_PROPERTY(bool cutStackRightToLeft READ cutStackRightToLeft WRITE setCutStackRightToLeft NOTIFY
                   cutStackRightToLeftChanged)
    Q_PROPERTY(bool cutStackDownToUp READ cutStackDownToUp WRITE setCutStackDownToUp NOTIFY cutStackDownToUpChanged)
    Q_PROPERTY(bool stepAndRepeatCopiesOverride READ stepAndRepeatCopiesOverride WRITE setStepAndRepeatCopiesOverride
                   NOTIFY stepAndRepeatCopiesOverrideChanged)
    Q_PROPERTY(
        int stepAndRepeatCopies READ stepAndRepeatCopies WRITE setStepAndRepeatCopies NOTIFY stepAndRepeatCopiesChanged)
    Q_PROPERTY(int shuffleGroupSize READ shuffleGroupSize WRITE setShuffleGroupSize NOTIFY shuffleGroupSizeChanged)
    Q_PROPERTY(QString shuffleRules READ shuffleRules WRITE setShuffleRules NOTIFY shuffleRulesChanged)
    Q_PROPERTY(bool shuffleKeepFrontAndBacksTogetherInDuplexShuffle READ shuffleKeepFrontAndBacksTogetherInDuplexShuffle
                   WRITE setShuffleKeepFrontAndBacksTogetherInDuplexShuffle NOTIFY
                       shuffleKeepFrontAndBacksTogetherInDuplexShuffleChanged)
    Q_PROPERTY(
        pdf::imposition::booklet::eType bookletType READ bookletType WRITE setBookletType NOTIFY bookletTypeChanged)
    Q_PROPERTY(
        pdf::imposition::booklet::eMode bookletMode READ bookletMode WRITE setBookletMode NOTIFY bookletModeChanged)
    Q_PROPERTY(
        bool bookletRightToLeft READ bookletRightToLeft WRITE setBookletRightToLeft NOTIFY bookletRightToLeftChanged)
    Q_PROPERTY(bool bookletPerfectBound READ bookletPerfectBound WRITE setBookletPerfectBound NOTIFY
                   bookletPerfectBoundChanged)
    Q_PROPERTY(int bookletSheetsInGroup READ bookletSheetsInGroup WRITE setBookletSheetsInGroup NOTIFY
                   bookletSheetsInGroupChanged)
    Q_PROPERTY(bool bookletAddExtraPages READ bookletAddExtraPages WRITE setBookletAddExtraPages NOTIFY
                   bookletAddExtraPagesChanged)
    Q_PROPERTY(bool bookletManualFolding READ bookletManualFolding WRITE setBookletManualFolding NOTIFY
                   bookletManualFoldingChanged)
    Q_PROPERTY(int bookletSheetsPerFold READ bookletSheetsPerFold WRITE setBookletSheetsPerFold NOTIFY
                   bookletSheetsPerFoldChanged)
    Q_PROPERTY(bool bookletFillersOnTheStitch READ bookletFillersOnTheStitch WRITE setBookletFillersOnTheStitch NOTIFY
                   bookletFillersOnTheStitchChanged)
    Q_PROPERTY(bool bookletCreep READ bookletCreep WRITE setBookletCreep NOTIFY bookletCreepChanged)
    Q_PROPERTY(pdf::imposition::booklet::eCreepMode bookletCreepMode READ bookletCreepMode WRITE setBookletCreepMode
                   NOTIFY bookletCreepModeChanged)
    Q_PROPERTY(toolbox::paper::universal_t bookletShiftOutsidePages READ bookletShiftOutsidePages WRITE
                   setBookletShiftOutsidePages NOTIFY bookletShiftOutsidePagesChanged)
    Q_PROPERTY(toolbox::paper::universal_t bookletShiftInsidePages READ bookletShiftInsidePages WRITE
                   setBookletShiftInsidePages NOTIFY bookletShiftInsidePagesChanged)
    Q_PROPERTY(int bookletCreepCalculatorMode READ bookletCreepCalculatorMode WRITE setBookletCreepCalculatorMode NOTIFY
                   bookletCreepCalculatorModeChanged)
    Q_PROPERTY(double bookletCreepCalculatorScale READ bookletCreepCalculatorScale WRITE setBookletCreepCalculatorScale
                   NOTIFY bookletCreepCalculatorScaleChanged)
    Q_PROPERTY(toolbox::paper::universal_t paperThickness READ paperThickness WRITE setPaperThickness NOTIFY
                   paperThicknessChanged)
    Q_PROPERTY(toolbox::paper::universal_t contentMarginLeft READ contentMarginLeft WRITE setContentMarginLeft NOTIFY
                   contentMarginLeftChanged)
    Q_PROPERTY(toolbox::paper::universal_t contentMarginRight READ contentMarginRight WRITE setContentMarginRight NOTIFY
                   contentMarginRightChanged)
    Q_PROPERTY(toolbox::paper::universal_t contentMarginTop READ contentMarginTop WRITE setContentMarginTop NOTIFY
                   contentMarginTopChanged)
    Q_PROPERTY(toolbox::paper::universal_t contentMarginBottom READ contentMarginBottom WRITE setContentMarginBottom
                   NOTIFY contentMarginBottomChanged)
    Q_PROPERTY(app::model::DocumentModel::eContentAlignment contentAlignmentH READ contentAlignmentH WRITE
                   setContentAlignmentH NOTIFY contentAlignmentHChanged)
    Q_PROPERTY(app::model::DocumentModel::eContentAlignment contentAlignmentV READ contentAlignmentV WRITE
                   setContentAlignmentV NOTIFY contentAlignmentVChanged)
    Q_PROPERTY(
        pdf::imposition::eReorderMode sheetsOrder READ sheetsOrder WRITE setSheetsOrder NOTIFY sheetsOrderChanged)
    Q_PROPERTY(app::model::DocumentModel::eContentRotation contentRotation READ contentRotation WRITE setContentRotation
                   NOTIFY contentRotationChanged)
    Q_PROPERTY(bool enableDuplexPrinter READ enableDuplexPrinter WRITE setEnableDuplexPrinter NOTIFY
                   enableDuplexPrinterChanged)
    Q_PROPERTY(bool flipBackside READ flipBackside WRITE setFlipBackside NOTIFY flipBacksideChanged)
    Q_PROPERTY(toolbox::paper::universal_t backsideOffsetHorizontal READ backsideOffsetHorizontal WRITE
                   setBacksideOffsetHorizontal NOTIFY backsideOffsetHorizontalChanged)
    Q_PROPERTY(toolbox::paper::universal_t backsideOffsetVertical READ backsideOffsetVertical WRITE
                   setBacksideOffsetVertical NOTIFY backsideOffsetVerticalChanged)
    Q_PROPERTY(toolbox::paper::multi_t sheetWidth READ sheetWidth WRITE setSheetWidth NOTIFY sheetWidthChanged)
    Q_PROPERTY(toolbox::paper::multi_t sheetHeight READ sheetHeight WRITE setSheetHeight NOTIFY sheetHeightChanged)
    Q_PROPERTY(
        bool trimBoxAroundPages READ trimBoxAroundPages WRITE setTrimBoxAroundPages NOTIFY trimBoxAroundPagesChanged)
    Q_PROPERTY(app::model::MarksList* marksList READ marksListObject NOTIFY marksListChanged)
    Q_PROPERTY(
        app::model::PreprocessorsList* preprocessorsList READ preprocessorsListObject NOTIFY preprocessorsListChanged)

public:
    // The model's enumerations are ints underneath, here and in the marks and
    // preprocessors: a stored job may hold any number, refused where it is read.

    // Placement of the imposed content along one axis; Minimal shrinks the
    // sheet to the content.
    enum eContentAlignment : int { Near = 0, Center = 1, Far = 2, Minimal = 3 };
    // One type serves both axes, which are stored separately, so Near horizontally with Far
    // vertically is a valid pair. Q_ENUM has to follow the enum it registers; it makes the value
    // names available to QML and QMetaEnum.
    Q_ENUM(eContentAlignment)

    enum eLayout : int {
        // The numbers are written out because stored jobs carry them as ints. A new layout takes
        // the next free number, 6; inserting one in the middle would turn a stored 3 into
        // something other than Booklet_SaddleStitch.
        NUp = 0,
        StepAndRepeat = 1,
        CutStack = 2,
        Booklet_SaddleStitch = 3,
        Shuffle = 4,
        DutchCut = 5
    };
    // Because the underlying type is fixed as int, a variable of this enum can hold 9 without
    // undefined behaviour. Code that switches on the layout therefore needs a path for numbers
    // outside 0 to 5.
    Q_ENUM(eLayout)

    enum eContentRotation : int {
        // The value counts quarter turns and is not an angle: multiply by 90 to get degrees, so
        // ContentRotation270 is 3 and 3 * 90 = 270. Passing the number 90 itself would not select
        // ContentRotation90.
        ContentRotation0 = 0,
        ContentRotation90 = 1,
        ContentRotation180 = 2,
        ContentRotation270 = 3
    };
    Q_ENUM(eContentRotation)

    // Not a setting any more: names the values of "manualPageSizeMode" that
    // older stored settings carry, for the format upgrades.
    enum eManualPageSizeMode : int { PageSizeModeScale = 0, PageSizeModeCenterAndCrop = 1 };
    // No property of this class has this type. The two numbers have to keep their meaning, since
    // the settings that carry them are already written.
    Q_ENUM(eManualPageSizeMode)

    Q_INVOKABLE explicit DocumentModel(toolbox::qt::model::Document* doc);
    // Being an override, it also runs when the model is deleted through a DataStore pointer. The
    // property members are then destroyed in reverse order of declaration, before the DataStore
    // part, so the base destructor must not reach for them.
    ~DocumentModel() override;

    // Like the other getters, this returns a copy of what the property holds and adds no range
    // check or correction, so a caller that divides by the count or sizes something with it has to
    // deal with 0 and negative numbers itself.
    int columns() const { return m_columns.get(); }
    int rows() const { return m_rows.get(); }
    // A flag of its own: columns() and rows() do not look at it and go on returning their stored
    // numbers while it is on. Code that needs the grid actually used must read the flag as well as
    // the counts.
    bool automaticGrid() const { return m_automaticGrid.get(); }
    // The rules come back as the raw text, neither parsed nor validated here. An empty or
    // malformed string is returned like any other, so the code that interprets the rules has to
    // handle it.
    QString flipRules() const { return m_flipRules.get(); }
    bool rotate90() const { return m_rotate90.get(); }
    // The extra block has its own counts, kept apart from columns() and rows(). With 3 columns and
    // 1 extra column the model holds 3 and 1; no getter here adds them up to 4.
    int dutchCutExtraColumns() const { return m_dutchCutExtraColumns.get(); }
    int dutchCutExtraRows() const { return m_dutchCutExtraRows.get(); }
    int dutchCutPageCopies() const { return m_dutchCutPageCopies.get(); }
    // Separate text from flipRules(), with no fallback between the two: if this one is empty, the
    // caller gets an empty string and not the rules of the main block.
    QString dutchCutExtraFlipRules() const { return m_dutchCutExtraFlipRules.get(); }
    pdf::imposition::eDutchCutExtraBlockAlignment dutchCutExtraBlockAlignment() const
    {
        return m_dutchCutExtraBlockAlignment.get();
    }
    // Independent of the CutStack layout value: this is a bool beside the other dutchCut settings,
    // and reading it says nothing about layoutType().
    bool dutchCutCutStack() const { return m_dutchCutCutStack.get(); }
    // Decides which group of parameters matters, but the other getters do not consult it.
    // bookletMode(), for instance, still returns its stored value while the layout is NUp, so
    // check the layout before acting on a parameter of one layout.
    eLayout layoutType() const { return m_layoutType.get(); }
    // Returns a GapValues copy, so changing the result leaves the model untouched. To change one
    // gap, take the copy, edit it and hand the whole object to setGapsHorizontal(), which is also
    // the step that goes through the property.
    app::model::GapValues gapsHorizontal() const { return m_gapsHorizontal.get(); }
    app::model::GapValues gapsVertical() const { return m_gapsVertical.get(); }
    // A second pair of counts next to columns() and rows(). The two pairs are stored
    // independently, so changing one does not adjust the other.
    int gridStepAndRepeatColumns() const { return m_gridStepAndRepeatColumns.get(); }
    int gridStepAndRepeatRows() const { return m_gridStepAndRepeatRows.get(); }
    // One single length per axis, unlike gapsHorizontal() and gapsVertical(), which return a
    // GapValues object. The two kinds of gap are separate settings and neither getter falls back
    // on the other.
    toolbox::paper::universal_t gridStepAndRepeatGapH() const { return m_gridStepAndRepeatGapH.get(); }
    toolbox::paper::universal_t gridStepAndRepeatGapV() const { return m_gridStepAndRepeatGapV.get(); }
    // The enum is declared in pdf::imposition and not in this class, so a change to its values
    // there also changes what this property means. The two direction flags that follow are stored
    // apart from it.
    pdf::imposition::eCutStackOrder cutStackPagesOrder() const { return m_cutStackPagesOrder.get(); }
    bool cutStackRightToLeft() const { return m_cutStackRightToLeft.get(); }
    bool cutStackDownToUp() const { return m_cutStackDownToUp.get(); }
    // Says whether the number in stepAndRepeatCopies() is meant to apply. That getter does not
    // test the flag, so a caller has to read both; switching the flag off does not clear the
    // number.
    bool stepAndRepeatCopiesOverride() const { return m_stepAndRepeatCopiesOverride.get(); }
    int stepAndRepeatCopies() const { return m_stepAndRepeatCopies.get(); }
    // Returned as stored, without a lower limit. Code that splits pages into groups of this size
    // must rule out 0 before dividing by it.
    int shuffleGroupSize() const { return m_shuffleGroupSize.get(); }
    QString shuffleRules() const { return m_shuffleRules.get(); }
    bool shuffleKeepFrontAndBacksTogetherInDuplexShuffle() const
    {
        return m_shuffleKeepFrontAndBacksTogetherInDuplexShuffle.get();
    }
    // Type, mode, reading direction and binding are separate properties, and no getter derives one
    // from another. Whether a combination makes sense is for the code that reads them together to
    // decide.
    pdf::imposition::booklet::eType bookletType() const { return m_bookletType.get(); }
    pdf::imposition::booklet::eMode bookletMode() const { return m_bookletMode.get(); }
    bool bookletRightToLeft() const { return m_bookletRightToLeft.get(); }
    bool bookletPerfectBound() const { return m_bookletPerfectBound.get(); }
    // Not the same setting as bookletSheetsPerFold(): the two numbers are stored independently,
    // and nothing here makes one a multiple of the other.
    int bookletSheetsInGroup() const { return m_bookletSheetsInGroup.get(); }
    bool bookletAddExtraPages() const { return m_bookletAddExtraPages.get(); }
    bool bookletManualFolding() const { return m_bookletManualFolding.get(); }
    int bookletSheetsPerFold() const { return m_bookletSheetsPerFold.get(); }
    bool bookletFillersOnTheStitch() const { return m_bookletFillersOnTheStitch.get(); }
    // Switches creep as a whole. The creep mode, the shifts and the calculator values keep what
    // they hold while it is off, so turning it on again brings back the earlier choices without
    // setting them anew.
    bool bookletCreep() const { return m_bookletCreep.get(); }
    pdf::imposition::booklet::eCreepMode bookletCreepMode() const { return m_bookletCreepMode.get(); }
    toolbox::paper::universal_t bookletShiftOutsidePages() const { return m_bookletShiftOutsidePages.get(); }
    toolbox::paper::universal_t bookletShiftInsidePages() const { return m_bookletShiftInsidePages.get(); }
    // A plain int, whereas bookletCreepMode() returns an enum. The compiler therefore accepts any
    // number here, and the meta-object has no names to offer for the values.
    int bookletCreepCalculatorMode() const { return m_bookletCreepCalculatorMode.get(); }
    double bookletCreepCalculatorScale() const { return m_bookletCreepCalculatorScale.get(); }
    toolbox::paper::universal_t paperThickness() const { return m_paperThickness.get(); }
    // The four margins are independent lengths. No getter combines them, so code that works out
    // the usable area has to subtract left and right from the width, and top and bottom from the
    // height.
    toolbox::paper::universal_t contentMarginLeft() const { return m_contentMarginLeft.get(); }
    toolbox::paper::universal_t contentMarginRight() const { return m_contentMarginRight.get(); }
    toolbox::paper::universal_t contentMarginTop() const { return m_contentMarginTop.get(); }
    toolbox::paper::universal_t contentMarginBottom() const { return m_contentMarginBottom.get(); }
    eContentAlignment contentAlignmentH() const { return m_contentAlignmentH.get(); }
    eContentAlignment contentAlignmentV() const { return m_contentAlignmentV.get(); }
    // Another enum from pdf::imposition, so its numbers are governed outside this class even
    // though the choice is stored with the job.
    pdf::imposition::eReorderMode sheetsOrder() const { return m_sheetsOrder.get(); }
    eContentRotation contentRotation() const { return m_contentRotation.get(); }
    // The backside settings do not depend on this flag at this level: flipBackside() and both
    // offsets return their stored values even when it is false. Test it before applying them.
    bool enableDuplexPrinter() const { return m_enableDuplexPrinter.get(); }
    bool flipBackside() const { return m_flipBackside.get(); }
    toolbox::paper::universal_t backsideOffsetHorizontal() const { return m_backsideOffsetHorizontal.get(); }
    toolbox::paper::universal_t backsideOffsetVertical() const { return m_backsideOffsetVertical.get(); }
    // The sheet sides use multi_t where margins, gaps and offsets use universal_t. Keep the
    // Q_PROPERTY line, getter, setter and member on the same type when changing either side.
    toolbox::paper::multi_t sheetWidth() const { return m_sheetWidth.get(); }
    toolbox::paper::multi_t sheetHeight() const { return m_sheetHeight.get(); }
    bool trimBoxAroundPages() const { return m_trimBoxAroundPages.get(); }

    // The setters are thin: each hands the value to exactly one property and does no checking of
    // its own. A 0 or a negative count is passed on as given, so limits belong in the caller or in
    // the code that reads the value.
    void setColumns(int value) { m_columns.set(value); }
    void setRows(int value) { m_rows.set(value); }
    // Writes the flag alone. Turning the automatic grid on does not reset the column and row
    // counts, and turning it off does not compute new ones.
    void setAutomaticGrid(bool value) { m_automaticGrid.set(value); }
    void setFlipRules(const QString& value) { m_flipRules.set(value); }
    void setRotate90(bool value) { m_rotate90.set(value); }
    void setDutchCutExtraColumns(int value) { m_dutchCutExtraColumns.set(value); }
    void setDutchCutExtraRows(int value) { m_dutchCutExtraRows.set(value); }
    void setDutchCutPageCopies(int value) { m_dutchCutPageCopies.set(value); }
    void setDutchCutExtraFlipRules(const QString& value) { m_dutchCutExtraFlipRules.set(value); }
    void setDutchCutExtraBlockAlignment(pdf::imposition::eDutchCutExtraBlockAlignment value)
    {
        m_dutchCutExtraBlockAlignment.set(value);
    }
    void setDutchCutCutStack(bool value) { m_dutchCutCutStack.set(value); }
    // Only layoutType is written. The parameters of the previous layout stay in their own
    // properties, so going from CutStack to NUp and back finds the cut-stack order and directions
    // as they were left.
    void setLayoutType(eLayout value) { m_layoutType.set(value); }
    // Replaces the whole GapValues object, even if just one gap differs. Start from a copy of
    // gapsHorizontal() so that the other gaps are kept.
    void setGapsHorizontal(const app::model::GapValues& value) { m_gapsHorizontal.set(value); }
    void setGapsVertical(const app::model::GapValues& value) { m_gapsVertical.set(value); }
    void setGridStepAndRepeatColumns(int value) { m_gridStepAndRepeatColumns.set(value); }
    void setGridStepAndRepeatRows(int value) { m_gridStepAndRepeatRows.set(value); }
    void setGridStepAndRepeatGapH(const toolbox::paper::universal_t& value) { m_gridStepAndRepeatGapH.set(value); }
    void setGridStepAndRepeatGapV(const toolbox::paper::universal_t& value) { m_gridStepAndRepeatGapV.set(value); }
    void setCutStackPagesOrder(pdf::imposition::eCutStackOrder value) { m_cutStackPagesOrder.set(value); }
    void setCutStackRightToLeft(bool value) { m_cutStackRightToLeft.set(value); }
    void setCutStackDownToUp(bool value) { m_cutStackDownToUp.set(value); }
    // Does not touch the number of copies. To force 8 copies, both calls are needed:
    // setStepAndRepeatCopies(8) for the number and this one with true for the flag.
    void setStepAndRepeatCopiesOverride(bool value) { m_stepAndRepeatCopiesOverride.set(value); }
    void setStepAndRepeatCopies(int value) { m_stepAndRepeatCopies.set(value); }
    void setShuffleGroupSize(int value) { m_shuffleGroupSize.set(value); }
    // The setter for shuffleRules is not among its neighbours here; it is declared with the public
    // slots further down.
    void setShuffleKeepFrontAndBacksTogetherInDuplexShuffle(bool value)
    {
        m_shuffleKeepFrontAndBacksTogetherInDuplexShuffle.set(value);
    }
    void setBookletType(pdf::imposition::booklet::eType value) { m_bookletType.set(value); }
    void setBookletMode(pdf::imposition::booklet::eMode value) { m_bookletMode.set(value); }
    void setBookletRightToLeft(bool value) { m_bookletRightToLeft.set(value); }
    void setBookletPerfectBound(bool value) { m_bookletPerfectBound.set(value); }
    void setBookletSheetsInGroup(int value) { m_bookletSheetsInGroup.set(value); }
    void setBookletAddExtraPages(bool value) { m_bookletAddExtraPages.set(value); }
    void setBookletManualFolding(bool value) { m_bookletManualFolding.set(value); }
    void setBookletSheetsPerFold(int value) { m_bookletSheetsPerFold.set(value); }
    void setBookletFillersOnTheStitch(bool value) { m_bookletFillersOnTheStitch.set(value); }
    // Affects the switch alone; no shift is cleared or calculated by this call.
    void setBookletCreep(bool value) { m_bookletCreep.set(value); }
    void setBookletCreepMode(pdf::imposition::booklet::eCreepMode value) { m_bookletCreepMode.set(value); }
    // Lengths are passed by const reference and handed on to the property. The outside and inside
    // shifts are written by separate calls, so a change of both is two changes to the model.
    void setBookletShiftOutsidePages(const toolbox::paper::universal_t& value)
    {
        m_bookletShiftOutsidePages.set(value);
    }
    void setBookletShiftInsidePages(const toolbox::paper::universal_t& value) { m_bookletShiftInsidePages.set(value); }
    // Takes any int, with no enum type to catch a wrong number at compile time; a misplaced
    // argument here compiles without complaint.
    void setBookletCreepCalculatorMode(int value) { m_bookletCreepCalculatorMode.set(value); }
    // Zero, negative numbers and NaN are handed on like any other double, so code that multiplies
    // or divides by the scale must decide what they mean.
    void setBookletCreepCalculatorScale(double value) { m_bookletCreepCalculatorScale.set(value); }
    void setPaperThickness(const toolbox::paper::universal_t& value) { m_paperThickness.set(value); }
    void setContentMarginLeft(const toolbox::paper::universal_t& value) { m_contentMarginLeft.set(value); }
    void setContentMarginRight(const toolbox::paper::universal_t& value) { m_contentMarginRight.set(value); }
    void setContentMarginTop(const toolbox::paper::universal_t& value) { m_contentMarginTop.set(value); }
    void setContentMarginBottom(const toolbox::paper::universal_t& value) { m_contentMarginBottom.set(value); }
    // Sets one axis. Choosing Minimal for the width does not choose it for the height; call
    // setContentAlignmentV() as well if both should shrink.
    void setContentAlignmentH(eContentAlignment value) { m_contentAlignmentH.set(value); }
    void setContentAlignmentV(eContentAlignment value) { m_contentAlignmentV.set(value); }
    void setSheetsOrder(pdf::imposition::eReorderMode value) { m_sheetsOrder.set(value); }
    // Expects one of the enum's quarter-turn values. An angle in degrees cast to the enum would
    // compile but name no rotation.
    void setContentRotation(eContentRotation value) { m_contentRotation.set(value); }
    void setEnableDuplexPrinter(bool value) { m_enableDuplexPrinter.set(value); }
    void setFlipBackside(bool value) { m_flipBackside.set(value); }
    // Horizontal and vertical offsets are written separately, and neither call switches the duplex
    // setting on.
    void setBacksideOffsetHorizontal(const toolbox::paper::universal_t& value)
    {
        m_backsideOffsetHorizontal.set(value);
    }
    void setBacksideOffsetVertical(const toolbox::paper::universal_t& value) { m_backsideOffsetVertical.set(value); }
    // Width and height are two separate changes. Turning a 210 by 297 sheet to 297 by 210 passes
    // through 297 by 297 after the first call, so a listener reacting to sheetWidthChanged must
    // accept a size that is only half updated.
    void setSheetWidth(const toolbox::paper::multi_t& value) { m_sheetWidth.set(value); }
    void setSheetHeight(const toolbox::paper::multi_t& value) { m_sheetHeight.set(value); }
    void setTrimBoxAroundPages(bool value) { m_trimBoxAroundPages.set(value); }

    // Empty when the property holds no list of that class.
    std::shared_ptr<MarksList> marksList() const { return m_marksList.get(); }
    // The returned pointer shares ownership, so a list a caller holds stays alive even if the
    // property is given another one meanwhile. Avoid keeping it for long: it may then no longer be
    // the list the model uses.
    std::shared_ptr<PreprocessorsList> preprocessorsList() const { return m_preprocessorsList.get(); }

    // The lists for QML, which must never delete them.
    MarksList* marksListObject() const;
    // A raw pointer gives no ownership. It stays valid only as long as some shared_ptr keeps the
    // list alive, so C++ code that needs the list beyond the current call should take
    // preprocessorsList() instead.
    PreprocessorsList* preprocessorsListObject() const;

    // Size of the first source page after preprocessing, as shown; written by
    // the source manager. Not a setting: never stored, undone or announced.
    QSizeF sourcePageSize() const { return m_sourcePageSize; }
    // Overwrites both sides at once, so no reader sees a new width with an old height. As no
    // signal follows, whoever depends on the size has to be refreshed by other means. QML cannot
    // reach this method, since it is neither invokable nor a slot.
    void setSourcePageSize(double width, double height) { m_sourcePageSize = QSizeF(width, height); }

public slots:
    // Undoable; a presenter's signal connects to it.
    void setShuffleRules(const QString& value) { m_shuffleRules.set(value); }

    // Text and barcode marks show lengths in the interface unit; a change of
    // the unit is announced as a model change so that they are redrawn.
    void settingsParameterChanged(const QString& name);

protected:
    // A stored job whose marks or preprocessors list is null is damaged: it is
    // refused, so that no model is ever left without its two lists.
    void deserializeProperty(const QString& name, sDataPropertyInfo& info, const QVariant& value,
                             bool resetFirst) override;

signals:
    // The signals are only declared: moc generates their bodies, so defining one by hand would
    // clash at link time. Each is the NOTIFY signal of the property whose name it begins with, and
    // QML bindings re-evaluate when it is emitted.
    void columnsChanged();
    void rowsChanged();
    void automaticGridChanged();
    void flipRulesChanged();
    void rotate90Changed();
    void dutchCutExtraColumnsChanged();
    void dutchCutExtraRowsChanged();
    void dutchCutPageCopiesChanged();
    void dutchCutExtraFlipRulesChanged();
    void dutchCutExtraBlockAlignmentChanged();
    void dutchCutCutStackChanged();
    // Views that show parameters of one layout only can use this to decide what to display; the
    // parameters themselves do not change merely because setLayoutType() was called.
    void layoutTypeChanged();
    void gapsHorizontalChanged();
    void gapsVerticalChanged();
    void gridStepAndRepeatColumnsChanged();
    void gridStepAndRepeatRowsChanged();
    void gridStepAndRepeatGapHChanged();
    void gridStepAndRepeatGapVChanged();
    void cutStackPagesOrderChanged();
    void cutStackRightToLeftChanged();
    void cutStackDownToUpChanged();
    void stepAndRepeatCopiesOverrideChanged();
    void stepAndRepeatCopiesChanged();
    void shuffleGroupSizeChanged();
    void shuffleRulesChanged();
    void shuffleKeepFrontAndBacksTogetherInDuplexShuffleChanged();
    void bookletTypeChanged();
    void bookletModeChanged();
    void bookletRightToLeftChanged();
    void bookletPerfectBoundChanged();
    void bookletSheetsInGroupChanged();
    void bookletAddExtraPagesChanged();
    void bookletManualFoldingChanged();
    void bookletSheetsPerFoldChanged();
    void bookletFillersOnTheStitchChanged();
    void bookletCreepChanged();
    void bookletCreepModeChanged();
    void bookletShiftOutsidePagesChanged();
    void bookletShiftInsidePagesChanged();
    void bookletCreepCalculatorModeChanged();
    void bookletCreepCalculatorScaleChanged();
    void paperThicknessChanged();
    void contentMarginLeftChanged();
    void contentMarginRightChanged();
    void contentMarginTopChanged();
    void contentMarginBottomChanged();
    void contentAlignmentHChanged();
    void contentAlignmentVChanged();
    void sheetsOrderChanged();
    void contentRotationChanged();
    void enableDuplexPrinterChanged();
    void flipBacksideChanged();
    void backsideOffsetHorizontalChanged();
    void backsideOffsetVerticalChanged();
    void sheetWidthChanged();
    void sheetHeightChanged();
    void trimBoxAroundPagesChanged();
    // The two list properties have a NOTIFY signal but no WRITE function, so QML can follow them
    // but cannot assign another list. After this signal a raw pointer obtained earlier may be
    // stale and should be read again.
    void marksListChanged();
    void preprocessorsListChanged();

private:
    // Each member receives the owning model and its property name. Passing this is allowed here
    // because the DataStore base is already constructed when the members are. The string repeats
    // the Q_PROPERTY name letter for letter; rename both together, and remember that
    // deserializeProperty is also given properties by name.
    toolbox::qt::model::DataProperty<int> m_columns{this, "columns"};
    toolbox::qt::model::DataProperty<int> m_rows{this, "rows"};
    toolbox::qt::model::DataProperty<bool> m_automaticGrid{this, "automaticGrid"};
    toolbox::qt::model::DataProperty<QString> m_flipRules{this, "flipRules"};
    toolbox::qt::model::DataProperty<bool> m_rotate90{this, "rotate90"};
    toolbox::qt::model::DataProperty<int> m_dutchCutExtraColumns{this, "dutchCutExtraColumns"};
    toolbox::qt::model::DataProperty<int> m_dutchCutExtraRows{this, "dutchCutExtraRows"};
    toolbox::qt::model::DataProperty<int> m_dutchCutPageCopies{this, "dutchCutPageCopies"};
    toolbox::qt::model::DataProperty<QString> m_dutchCutExtraFlipRules{this, "dutchCutExtraFlipRules"};
    // No starting value is given in these initialisers, only the owner and the name, so a default
    // for a new property cannot be read off or added here as an ordinary initial value.
    toolbox::qt::model::DataProperty<pdf::imposition::eDutchCutExtraBlockAlignment> m_dutchCutExtraBlockAlignment{
        this, "dutchCutExtraBlockAlignment"};
    toolbox::qt::model::DataProperty<bool> m_dutchCutCutStack{this, "dutchCutCutStack"};
    // Declared after its enum and its Q_ENUM, as the template argument has to be known at this
    // point. Construction follows declaration order, but no initialiser here reads another
    // property, so reordering the members does not change their values.
    toolbox::qt::model::DataProperty<eLayout> m_layoutType{this, "layoutType"};
    toolbox::qt::model::DataProperty<app::model::GapValues> m_gapsHorizontal{this, "gapsHorizontal"};
    toolbox::qt::model::DataProperty<app::model::GapValues> m_gapsVertical{this, "gapsVertical"};
    toolbox::qt::model::DataProperty<int> m_gridStepAndRepeatColumns{this, "gridStepAndRepeatColumns"};
    toolbox::qt::model::DataProperty<int> m_gridStepAndRepeatRows{this, "gridStepAndRepeatRows"};
    // Holds a length as a universal_t object, not a bare number, so the type rather than a
    // convention carries what the value means.
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_gridStepAndRepeatGapH{this,
                                                                                          "gridStepAndRepeatGapH"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_gridStepAndRepeatGapV{this,
                                                                                          "gridStepAndRepeatGapV"};
    toolbox::qt::model::DataProperty<pdf::imposition::eCutStackOrder> m_cutStackPagesOrder{this, "cutStackPagesOrder"};
    toolbox::qt::model::DataProperty<bool> m_cutStackRightToLeft{this, "cutStackRightToLeft"};
    toolbox::qt::model::DataProperty<bool> m_cutStackDownToUp{this, "cutStackDownToUp"};
    toolbox::qt::model::DataProperty<bool> m_stepAndRepeatCopiesOverride{this, "stepAndRepeatCopiesOverride"};
    toolbox::qt::model::DataProperty<int> m_stepAndRepeatCopies{this, "stepAndRepeatCopies"};
    toolbox::qt::model::DataProperty<int> m_shuffleGroupSize{this, "shuffleGroupSize"};
    toolbox::qt::model::DataProperty<QString> m_shuffleRules{this, "shuffleRules"};
    toolbox::qt::model::DataProperty<bool> m_shuffleKeepFrontAndBacksTogetherInDuplexShuffle{
        this, "shuffleKeepFrontAndBacksTogetherInDuplexShuffle"};
    toolbox::qt::model::DataProperty<pdf::imposition::booklet::eType> m_bookletType{this, "bookletType"};
    toolbox::qt::model::DataProperty<pdf::imposition::booklet::eMode> m_bookletMode{this, "bookletMode"};
    toolbox::qt::model::DataProperty<bool> m_bookletRightToLeft{this, "bookletRightToLeft"};
    toolbox::qt::model::DataProperty<bool> m_bookletPerfectBound{this, "bookletPerfectBound"};
    toolbox::qt::model::DataProperty<int> m_bookletSheetsInGroup{this, "bookletSheetsInGroup"};
    toolbox::qt::model::DataProperty<bool> m_bookletAddExtraPages{this, "bookletAddExtraPages"};
    toolbox::qt::model::DataProperty<bool> m_bookletManualFolding{this, "bookletManualFolding"};
    toolbox::qt::model::DataProperty<int> m_bookletSheetsPerFold{this, "bookletSheetsPerFold"};
    toolbox::qt::model::DataProperty<bool> m_bookletFillersOnTheStitch{this, "bookletFillersOnTheStitch"};
    toolbox::qt::model::DataProperty<bool> m_bookletCreep{this, "bookletCreep"};
    toolbox::qt::model::DataProperty<pdf::imposition::booklet::eCreepMode> m_bookletCreepMode{this, "bookletCreepMode"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_bookletShiftOutsidePages{
        this, "bookletShiftOutsidePages"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_bookletShiftInsidePages{this,
                                                                                            "bookletShiftInsidePages"};
    // Stays an int to match the Q_PROPERTY line, getter and setter; turning it into an enum means
    // changing all four together and keeping the numbers that stored jobs already hold.
    toolbox::qt::model::DataProperty<int> m_bookletCreepCalculatorMode{this, "bookletCreepCalculatorMode"};
    toolbox::qt::model::DataProperty<double> m_bookletCreepCalculatorScale{this, "bookletCreepCalculatorScale"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_paperThickness{this, "paperThickness"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_contentMarginLeft{this, "contentMarginLeft"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_contentMarginRight{this, "contentMarginRight"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_contentMarginTop{this, "contentMarginTop"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_contentMarginBottom{this, "contentMarginBottom"};
    toolbox::qt::model::DataProperty<eContentAlignment> m_contentAlignmentH{this, "contentAlignmentH"};
    toolbox::qt::model::DataProperty<eContentAlignment> m_contentAlignmentV{this, "contentAlignmentV"};
    toolbox::qt::model::DataProperty<pdf::imposition::eReorderMode> m_sheetsOrder{this, "sheetsOrder"};
    toolbox::qt::model::DataProperty<eContentRotation> m_contentRotation{this, "contentRotation"};
    toolbox::qt::model::DataProperty<bool> m_enableDuplexPrinter{this, "enableDuplexPrinter"};
    toolbox::qt::model::DataProperty<bool> m_flipBackside{this, "flipBackside"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_backsideOffsetHorizontal{
        this, "backsideOffsetHorizontal"};
    toolbox::qt::model::DataProperty<toolbox::paper::universal_t> m_backsideOffsetVertical{this,
                                                                                           "backsideOffsetVertical"};
    // Each side is a property of its own, which is why the sheet size has two signals and no
    // combined one.
    toolbox::qt::model::DataProperty<toolbox::paper::multi_t> m_sheetWidth{this, "sheetWidth"};
    toolbox::qt::model::DataProperty<toolbox::paper::multi_t> m_sheetHeight{this, "sheetHeight"};
    toolbox::qt::model::DataProperty<bool> m_trimBoxAroundPages{this, "trimBoxAroundPages"};
    // The model holds its list through a shared_ptr, so a list handed out by marksList() can
    // outlive the model. Code that keeps one must not assume the model is still there.
    toolbox::qt::model::DataProperty<std::shared_ptr<MarksList>> m_marksList{this, "marksList"};
    toolbox::qt::model::DataProperty<std::shared_ptr<PreprocessorsList>> m_preprocessorsList{this, "preprocessorsList"};

    // A plain member, so it needs a usable value from the start: until setSourcePageSize() is
    // first called, sourcePageSize() reports 100 by 100 rather than QSizeF's default invalid size
    // of -1 by -1. Readers cannot tell this initial size from a real page of the same dimensions.
    QSizeF m_sourcePageSize{100, 100};
};

} // namespace app::model

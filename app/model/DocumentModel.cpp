#include "app/model/DocumentModel.h"

#include "app/model/marks/BarcodeParameters.h"
#include "app/model/marks/CustomTextParameters.h"
#include "app/model/marks/marksOfType.h"
#include "app/model/universalLength.h"
#include "application/Basics/Settings.h"
#include "application/Basics/SettingsKeys.h"
#include "toolbox/qt/model/Document.h"

#include <QQmlEngine>

#include <limits>

namespace app::model {

namespace {

namespace units = toolbox::physical::units;

QVariant length(units::length unit, long double figure)
{
    return QVariant::fromValue(universalLength(unit, figure));
}

// A sheet bound: one figure, in its main unit.
QVariant sheetLength(units::length unit, long double figure)
{
    toolbox::paper::multi_t length;
    length.set(unit, figure);
    return QVariant::fromValue(length);
}

// The default sheet keeps its size in three units side by side, with no main unit.
QVariant sheetSize(double points, double millimetres, double inches)
{
    toolbox::paper::multi_t size;
    size.values[units::pt] = points;
    size.values[units::mm] = millimetres;
    size.values[units::in] = inches;
    size.unit = units::none;
    return QVariant::fromValue(size);
}

// A new list of this document, held by the registry like every store.
template <typename List>
QVariant newList(toolbox::qt::model::Document* doc)
{
    const toolbox::qt::model::DataStorePtr list(new List(doc));
    doc->registerStore(list);
    return QVariant::fromValue(list);
}

template <typename List>
List* forQml(const std::shared_ptr<List>& list)
{
    if (list)
        QQmlEngine::setObjectOwnership(list.get(), QQmlEngine::CppOwnership);
    return list.get();
}

QVariant defaultGaps()
{
    return QVariant::fromValue(GapValues(QStringLiteral("10"), units::pt));
}

} // namespace

DocumentModel::DocumentModel(toolbox::qt::model::Document* doc)
    : DataStore(doc)
{
    const QVariant marks = newList<MarksList>(doc);
    const QVariant preprocessors = newList<PreprocessorsList>(doc);

    registerDataProperty("sheetWidth", sheetSize(842, 297, 11.693), sheetLength(units::pt, 1), sheetLength(units::pt, 14400), Value);
    registerDataProperty("sheetHeight", sheetSize(1190, 420, 16.535), sheetLength(units::pt, 1), sheetLength(units::pt, 14400), Value);
    registerDataProperty("contentAlignmentH", QVariant::fromValue(Center), boundNone(), boundNone(), Value);
    registerDataProperty("contentAlignmentV", QVariant::fromValue(Center), boundNone(), boundNone(), Value);
    registerDataProperty("contentRotation", QVariant::fromValue(ContentRotation0), boundNone(), boundNone(), Value);
    registerDataProperty("contentMarginLeft", length(units::pt, 0), length(units::pt, -14400), length(units::pt, 14400), Value);
    registerDataProperty("contentMarginTop", length(units::pt, 0), length(units::pt, -14400), length(units::pt, 14400), Value);
    registerDataProperty("contentMarginRight", length(units::pt, 0), length(units::pt, -14400), length(units::pt, 14400), Value);
    registerDataProperty("contentMarginBottom", length(units::pt, 0), length(units::pt, -14400), length(units::pt, 14400), Value);
    registerDataProperty("enableDuplexPrinter", true, boundNone(), boundNone(), Value);
    registerDataProperty("flipBackside", false, boundNone(), boundNone(), Value);
    registerDataProperty("trimBoxAroundPages", false, boundNone(), boundNone(), Value);
    registerDataProperty("backsideOffsetHorizontal", length(units::pt, 0), length(units::pt, -14400), length(units::pt, 14400), Value);
    registerDataProperty("backsideOffsetVertical", length(units::pt, 0), length(units::pt, -14400), length(units::pt, 14400), Value);
    registerDataProperty("sheetsOrder", QVariant::fromValue(pdf::imposition::eReorderMode::None), boundNone(), boundNone(), Value);
    registerDataProperty("columns", 2, 1, 100, Value);
    registerDataProperty("rows", 2, 1, 100, Value);
    registerDataProperty("automaticGrid", false, boundNone(), boundNone(), Value);
    registerDataProperty("layoutType", QVariant::fromValue(NUp), boundNone(), boundNone(), Value);
    registerDataProperty("gapsHorizontal", defaultGaps(), boundNone(), boundNone(), Value);
    registerDataProperty("gapsVertical", defaultGaps(), boundNone(), boundNone(), Value);
    registerDataProperty("flipRules", QString(), boundNone(), boundNone(), Value);
    registerDataProperty("rotate90", false, boundNone(), boundNone(), Value);
    registerDataProperty("dutchCutExtraColumns", 1, 0, 100, Value);
    registerDataProperty("dutchCutExtraRows", 1, 0, 100, Value);
    registerDataProperty("dutchCutPageCopies", 1, 1, 100000, Value);
    registerDataProperty("dutchCutExtraFlipRules", QString(), boundNone(), boundNone(), Value);
    registerDataProperty("dutchCutExtraBlockAlignment", QVariant::fromValue(pdf::imposition::eDutchCutExtraBlockAlignment::Near), boundNone(), boundNone(), Value);
    registerDataProperty("dutchCutCutStack", false, boundNone(), boundNone(), Value);
    registerDataProperty("gridStepAndRepeatColumns", 1, 1, 16, Value);
    registerDataProperty("gridStepAndRepeatRows", 1, 1, 16, Value);
    registerDataProperty("gridStepAndRepeatGapH", length(units::cm, 1), length(units::pt, 0), length(units::pt, 1000), Value);
    registerDataProperty("gridStepAndRepeatGapV", length(units::cm, 1), length(units::pt, 0), length(units::pt, 1000), Value);
    registerDataProperty("cutStackPagesOrder", QVariant::fromValue(pdf::imposition::eCutStackOrder::DeepRightDown), boundNone(), boundNone(), Value);
    registerDataProperty("cutStackRightToLeft", false, boundNone(), boundNone(), Value);
    registerDataProperty("cutStackDownToUp", false, boundNone(), boundNone(), Value);
    registerDataProperty("stepAndRepeatCopiesOverride", false, boundNone(), boundNone(), Value);
    registerDataProperty("stepAndRepeatCopies", 8, 1, 100000, Value);
    registerDataProperty("shuffleGroupSize", 1, 1, std::numeric_limits<int>::max(), Value);
    registerDataProperty("shuffleRules", QStringLiteral("1"), boundNone(), boundNone(), Value);
    registerDataProperty("shuffleKeepFrontAndBacksTogetherInDuplexShuffle", false, boundNone(), boundNone(), Value);
    registerDataProperty("bookletType", QVariant::fromValue(pdf::imposition::booklet::eType::up2), boundNone(), boundNone(), Value);
    registerDataProperty("bookletMode", QVariant::fromValue(pdf::imposition::booklet::eMode::Sheetwise), boundNone(), boundNone(), Value);
    registerDataProperty("bookletRightToLeft", false, boundNone(), boundNone(), Value);
    registerDataProperty("bookletPerfectBound", false, boundNone(), boundNone(), Value);
    registerDataProperty("bookletSheetsInGroup", 1, 1, 10000, Value);
    registerDataProperty("bookletAddExtraPages", false, boundNone(), boundNone(), Value);
    registerDataProperty("bookletManualFolding", false, boundNone(), boundNone(), Value);
    registerDataProperty("bookletSheetsPerFold", 1, 1, 10000, Value);
    registerDataProperty("bookletCreep", false, boundNone(), boundNone(), Value);
    registerDataProperty("bookletCreepMode", QVariant::fromValue(pdf::imposition::booklet::eCreepMode::Both), boundNone(), boundNone(), Value);
    registerDataProperty("bookletShiftOutsidePages", length(units::pt, 0), length(units::pt, -1000), length(units::pt, 1000), Value);
    registerDataProperty("bookletShiftInsidePages", length(units::pt, 0), length(units::pt, -1000), length(units::pt, 1000), Value);
    registerDataProperty("bookletCreepCalculatorMode", 0, 0, 1, Value);
    registerDataProperty("bookletCreepCalculatorScale", 1.0, 0.01, 100.0, Value);
    registerDataProperty("paperThickness", length(units::mm, 0.1), length(units::mm, 0), length(units::mm, 10), Value);
    registerDataProperty("bookletFillersOnTheStitch", false, boundNone(), boundNone(), Value);
    registerDataProperty("marksList", marks, boundNone(), boundNone(), Submodel);
    registerDataProperty("preprocessorsList", preprocessors, boundNone(), boundNone(), Submodel);

    connect(&Settings::instance(), &Settings::parameterChanged, this, &DocumentModel::settingsParameterChanged);
}

DocumentModel::~DocumentModel() = default;

MarksList* DocumentModel::marksListObject() const
{
    return forQml(marksList());
}

PreprocessorsList* DocumentModel::preprocessorsListObject() const
{
    return forQml(preprocessorsList());
}

void DocumentModel::settingsParameterChanged(const QString& name)
{
    if (name != QLatin1String(settings_keys::measurement))
        return;
    const std::shared_ptr<MarksList> marks = marksList();
    if (!marksOfType<CustomTextParameters>(marks.get()).isEmpty()
        || !marksOfType<BarcodeParameters>(marks.get()).isEmpty())
        notifyUpdated();
}

} // namespace app::model

/*
 * Declares the properties of a job setup, each with its default and, where a range applies, a
 * minimum and a maximum, in a DataStore belonging to a document. The constructor first creates the
 * marks and preprocessors lists through the document's registry, then registers them as Submodel
 * properties beside the plain values. Loading passes through deserializeProperty, which insists on
 * a value for such a list before handing over to DataStore. The model also listens to the
 * settings, so that a change of the measurement setting can announce an update.
 */
#include "app/model/DocumentModel.h"

#include "app/model/marks/BarcodeParameters.h"
#include "app/model/marks/CustomTextParameters.h"
#include "app/model/marks/marksOfType.h"
#include "app/model/universalLength.h"
#include "basics/Settings.h"
#include "basics/SettingsKeys.h"
#include "toolbox/error/exception.h"
#include "toolbox/qt/model/Document.h"

#include <QQmlEngine>

#include <limits>

namespace app::model {

namespace {

namespace units = toolbox::physical::units;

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
    // A shared pointer owns the list from the start, and the variant carries it as a DataStorePtr,
    // not as the concrete list type.
    const toolbox::qt::model::DataStorePtr list(new List(doc));
    doc->registerStore(list);
    return QVariant::fromValue(list);
}

template <typename List>
List* forQml(const std::shared_ptr<List>& list)
{
    // The QML engine may claim a parentless object that a method returns to a script and later
    // delete it, although shared pointers still hold it. Marking it as owned by C++ prevents that.
    // A null list is passed on as a null pointer.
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
    // Both lists are created and registered with the document before any property refers to them,
    // so the document must not be null.
    const QVariant marks = newList<MarksList>(doc);
    const QVariant preprocessors = newList<PreprocessorsList>(doc);
    // Stands in both bound positions for properties without a range, such as flags, enumerations
    // and rule texts.
    const QVariant none = boundNone();
    const QVariant zero = lengthVariant(units::pt, 0);
    const QVariant sheetMinimum = sheetLength(units::pt, 1);
    // 14400 pt are 200 inches, or 5080 mm.
    const QVariant sheetMaximum = sheetLength(units::pt, 14400);
    // Shifts may be negative, so margins and backside offsets can move either way by as much as
    // the largest sheet length.
    const QVariant shiftMinimum = lengthVariant(units::pt, -14400);
    const QVariant shiftMaximum = lengthVariant(units::pt, 14400);
    const QVariant creepMinimum = lengthVariant(units::pt, -1000);
    const QVariant creepMaximum = lengthVariant(units::pt, 1000);
    const QVariant gridGapMaximum = lengthVariant(units::pt, 1000);

    // The three figures describe one length, each rounded in its own unit: 842 pt are 297.04 mm
    // and 11.693 in are 297.00 mm. Deriving one from another would give slightly different
    // figures, so a changed default needs all three updated.
    registerDataProperty("sheetWidth", sheetSize(842, 297, 11.693), sheetMinimum, sheetMaximum, Value);
    registerDataProperty("sheetHeight", sheetSize(1190, 420, 16.535), sheetMinimum, sheetMaximum, Value);
    // fromValue keeps the enumeration's own type inside the variant.
    registerDataProperty("contentAlignmentH", QVariant::fromValue(Center), none, none, Value);
    registerDataProperty("contentAlignmentV", QVariant::fromValue(Center), none, none, Value);
    registerDataProperty("contentRotation", QVariant::fromValue(ContentRotation0), none, none, Value);
    registerDataProperty("contentMarginLeft", zero, shiftMinimum, shiftMaximum, Value);
    registerDataProperty("contentMarginTop", zero, shiftMinimum, shiftMaximum, Value);
    registerDataProperty("contentMarginRight", zero, shiftMinimum, shiftMaximum, Value);
    registerDataProperty("contentMarginBottom", zero, shiftMinimum, shiftMaximum, Value);
    registerDataProperty("enableDuplexPrinter", true, none, none, Value);
    registerDataProperty("flipBackside", false, none, none, Value);
    registerDataProperty("trimBoxAroundPages", false, none, none, Value);
    registerDataProperty("backsideOffsetHorizontal", zero, shiftMinimum, shiftMaximum, Value);
    registerDataProperty("backsideOffsetVertical", zero, shiftMinimum, shiftMaximum, Value);
    registerDataProperty("sheetsOrder", QVariant::fromValue(pdf::imposition::eReorderMode::None), none, none, Value);
    // The numbers are default, minimum and maximum: 2 columns, from 1 to 100. With 2 rows as well,
    // the default grid has 4 cells.
    registerDataProperty("columns", 2, 1, 100, Value);
    registerDataProperty("rows", 2, 1, 100, Value);
    registerDataProperty("automaticGrid", false, none, none, Value);
    registerDataProperty("layoutType", QVariant::fromValue(NUp), none, none, Value);
    registerDataProperty("gapsHorizontal", defaultGaps(), none, none, Value);
    registerDataProperty("gapsVertical", defaultGaps(), none, none, Value);
    registerDataProperty("flipRules", QString(), none, none, Value);
    registerDataProperty("rotate90", false, none, none, Value);
    // Unlike the main grid, the extra block may have 0 columns or rows.
    registerDataProperty("dutchCutExtraColumns", 1, 0, 100, Value);
    registerDataProperty("dutchCutExtraRows", 1, 0, 100, Value);
    registerDataProperty("dutchCutPageCopies", 1, 1, 100000, Value);
    registerDataProperty("dutchCutExtraFlipRules", QString(), none, none, Value);
    registerDataProperty("dutchCutExtraBlockAlignment",
                         QVariant::fromValue(pdf::imposition::eDutchCutExtraBlockAlignment::Near), none, none, Value);
    registerDataProperty("dutchCutCutStack", false, none, none, Value);
    registerDataProperty("gridStepAndRepeatColumns", 1, 1, 16, Value);
    registerDataProperty("gridStepAndRepeatRows", 1, 1, 16, Value);
    // The default is given in centimetres and the bounds in points: 1 cm is about 28.3 pt, well
    // inside 0 to 1000. The lower bound is zero, so these gaps have no negative range, unlike the
    // margins above.
    registerDataProperty("gridStepAndRepeatGapH", lengthVariant(units::cm, 1), zero, gridGapMaximum, Value);
    registerDataProperty("gridStepAndRepeatGapV", lengthVariant(units::cm, 1), zero, gridGapMaximum, Value);
    registerDataProperty("cutStackPagesOrder", QVariant::fromValue(pdf::imposition::eCutStackOrder::DeepRightDown),
                         none, none, Value);
    registerDataProperty("cutStackRightToLeft", false, none, none, Value);
    registerDataProperty("cutStackDownToUp", false, none, none, Value);
    registerDataProperty("stepAndRepeatCopiesOverride", false, none, none, Value);
    registerDataProperty("stepAndRepeatCopies", 8, 1, 100000, Value);
    // Bounded above only by what an int can hold.
    registerDataProperty("shuffleGroupSize", 1, 1, std::numeric_limits<int>::max(), Value);
    registerDataProperty("shuffleRules", QStringLiteral("1"), none, none, Value);
    registerDataProperty("shuffleKeepFrontAndBacksTogetherInDuplexShuffle", false, none, none, Value);
    registerDataProperty("bookletType", QVariant::fromValue(pdf::imposition::booklet::eType::up2), none, none, Value);
    registerDataProperty("bookletMode", QVariant::fromValue(pdf::imposition::booklet::eMode::Sheetwise), none, none,
                         Value);
    registerDataProperty("bookletRightToLeft", false, none, none, Value);
    registerDataProperty("bookletPerfectBound", false, none, none, Value);
    registerDataProperty("bookletSheetsInGroup", 1, 1, 10000, Value);
    registerDataProperty("bookletAddExtraPages", false, none, none, Value);
    registerDataProperty("bookletManualFolding", false, none, none, Value);
    registerDataProperty("bookletSheetsPerFold", 1, 1, 10000, Value);
    registerDataProperty("bookletCreep", false, none, none, Value);
    registerDataProperty("bookletCreepMode", QVariant::fromValue(pdf::imposition::booklet::eCreepMode::Both), none,
                         none, Value);
    // Both creep shifts start at zero and may go either way, up to 1000 pt, which is about 353 mm.
    registerDataProperty("bookletShiftOutsidePages", zero, creepMinimum, creepMaximum, Value);
    registerDataProperty("bookletShiftInsidePages", zero, creepMinimum, creepMaximum, Value);
    // A plain integer limited to 0 or 1, not an enumeration like the other booklet modes.
    registerDataProperty("bookletCreepCalculatorMode", 0, 0, 1, Value);
    registerDataProperty("bookletCreepCalculatorScale", 1.0, 0.01, 100.0, Value);
    // Default and bounds are all in millimetres here: 0.1 mm within 0 to 10 mm.
    registerDataProperty("paperThickness", lengthVariant(units::mm, 0.1), lengthVariant(units::mm, 0),
                         lengthVariant(units::mm, 10), Value);
    registerDataProperty("bookletFillersOnTheStitch", false, none, none, Value);
    // The Submodel type is what deserializeProperty checks to tell these two lists from plain
    // values.
    registerDataProperty("marksList", marks, none, none, Submodel);
    registerDataProperty("preprocessorsList", preprocessors, none, none, Submodel);

    // With this model as the receiver, Qt drops the connection when the model is destroyed, so the
    // settings object cannot call into a deleted one.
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

void DocumentModel::deserializeProperty(const QString& name, sDataPropertyInfo& info, const QVariant& value,
                                        bool resetFirst)
{
    // A plain property without a value is left to DataStore, but a missing list stops the load
    // here, before the base class handles that property. The false makes the exception non-fatal.
    if (info.type == Submodel && !value.isValid())
        throw toolbox::error::exception(("The job setup is damaged: it has no " + name.toStdString() + ".").c_str(),
                                        false);
    DataStore::deserializeProperty(name, info, value, resetFirst);
}

void DocumentModel::settingsParameterChanged(const QString& name)
{
    if (name != QLatin1String(settings_keys::measurement))
        return;
    // The local shared pointer keeps the list alive while both searches work on the raw pointer.
    const std::shared_ptr<MarksList> marks = marksList();
    // One custom text or barcode mark is enough to announce an update; a document with neither is
    // not notified, so changing the setting causes no needless refresh there.
    if (!marksOfType<CustomTextParameters>(marks.get()).isEmpty() ||
        !marksOfType<BarcodeParameters>(marks.get()).isEmpty())
        notifyUpdated();
}

} // namespace app::model

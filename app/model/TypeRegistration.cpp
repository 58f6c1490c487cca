/*
 * Makes the model's types known to Qt's meta-type system, with the conversions and comparisons
 * that variants need. registerMetaTypes runs a fixed sequence once per process, and at four points
 * in it calls the hooks that higher layers have put in a shared table. setRegistrationHook fills
 * that table; once the sequence has finished, a flag makes it run a new hook straight away instead
 * of leaving it waiting.
 */
#include "app/model/TypeRegistration.h"

#include "app/model/DocumentModel.h"
#include "app/model/GapValues.h"
#include "app/model/enum_cast.h"
#include "app/model/marks/MarkKinds.h"
#include "app/model/preprocessors/PreprocessorKinds.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "basics/MessageDispatcher.h"
#include "toolbox/qt/model/Blob.h"
#include "toolbox/qt/model/Document.h"
#include "toolbox/qt/model/ImageObject.h"
#include "toolbox/qt/model/SubmodelsList.h"
#include "toolbox/qt/model/animation/Animation.h"
#include "toolbox/qt/model/animation/Key.h"
#include "toolbox/qt/model/animation/Timeline.h"
#include "toolbox/qt/ui/LongOperation.h"
#include "toolbox/qt/ui/OperationResult.h"
#include "toolbox/units/length_types.h"

#include <QByteArray>
#include <QImage>

#include <map>
#include <memory>
#include <mutex>

namespace app::model {

namespace {

// A function-local static is built on first use, so a hook can be set before this source's globals
// would have been initialised.
std::map<LaterLayerTypes, std::function<void()>>& hooks()
{
    static std::map<LaterLayerTypes, std::function<void()>> table;
    return table;
}

bool& registrationRan()
{
    static bool ran = false;
    return ran;
}

void runHook(LaterLayerTypes group)
{
    // A group without a hook, or with an empty function, is skipped; calling an empty
    // std::function would throw.
    const auto found = hooks().find(group);
    if (found != hooks().end() && found->second)
        found->second();
}

void registerValueTypes()
{
    qRegisterMetaType<QImage>("QImage");
    qRegisterMetaType<QByteArray>("QByteArray");
    toolbox::paper::registerLengthTypes();
}

// "X*" with X's meta-object, "XPtr" as an alias of the shared pointer and
// "XConstPtr" for the shared pointer to a constant X.
template <typename X>
void registerPointerTypes()
{
    // The class name carries its namespace: for DocumentModel the names become
    // "app::model::DocumentModelPtr" and "app::model::DocumentModelConstPtr".
    const QByteArray name = X::staticMetaObject.className();
    qRegisterMetaType<X*>();
    const int shared = qRegisterMetaType<std::shared_ptr<X>>("std::shared_ptr<" + name + ">");
    QMetaType::registerTypedef(name + "Ptr", shared);
    qRegisterMetaType<std::shared_ptr<const X>>(name + "ConstPtr");
}

void registerFrameworkPointers()
{
    registerPointerTypes<toolbox::qt::model::Document>();
    registerPointerTypes<toolbox::qt::model::DataStore>();
    registerPointerTypes<toolbox::qt::model::SubmodelsList>();
    registerPointerTypes<toolbox::qt::model::Blob>();
    registerPointerTypes<toolbox::qt::model::ImageObject>();
    registerPointerTypes<toolbox::qt::model::animation::Key>();
    registerPointerTypes<toolbox::qt::model::animation::Animation>();
    registerPointerTypes<toolbox::qt::model::animation::Timeline>();
    qRegisterMetaType<toolbox::qt::model::animation::time_t>("toolbox::qt::model::animation::time_t");
    qRegisterMetaType<toolbox::qt::ui::OperationResult*>();
    qRegisterMetaType<toolbox::qt::ui::LongOperation*>();
}

template <typename Enumeration>
void registerIntConversions()
{
    qRegisterMetaType<Enumeration>();
    // Both directions are plain casts, so an int outside the enumeration is passed on unchecked.
    QMetaType::registerConverter<Enumeration, int>([](Enumeration value) { return static_cast<int>(value); });
    QMetaType::registerConverter<int, Enumeration>([](int value) { return static_cast<Enumeration>(value); });
}

void registerModelEnumerations()
{
    registerIntConversions<DocumentModel::eLayout>();
    registerIntConversions<DocumentModel::eContentRotation>();
    registerIntConversions<MarkParameters::ePrintMarkOn>();
    registerIntConversions<RotatorParameters::eRotatorTarget>();
}

template <typename Interface>
void registerEnumCast()
{
    using Engine = typename engine_counterpart<Interface>::type;
    qRegisterMetaType<Interface>();
    qRegisterMetaType<Engine>();
    // One way only, and checked: for eBookletType, with a count of 5, the value 4 converts while 5
    // or -1 makes enum_cast throw.
    QMetaType::registerConverter<Interface, Engine>([](Interface value) { return enum_cast(value); });
}

void registerEnumCasts()
{
    registerEnumCast<FVMetaStore::eCutStackOrder>();
    registerEnumCast<FVMetaStore::eBookletType>();
    registerEnumCast<FVMetaStore::eBookletMode>();
    registerEnumCast<FVMetaStore::eReorderMode>();
    registerEnumCast<FVMetaStore::AngleMarkPosition>();
    registerEnumCast<FVMetaStore::eSheetSide>();
    registerEnumCast<FVMetaStore::eSheetSideAlign>();
    // Has no engine_counterpart, so registerEnumCast would not compile for it; its colours come
    // from the enum_cast overload with a table.
    qRegisterMetaType<FVMetaStore::eMarksColor>();
}

void registerMessageTypes()
{
    qRegisterMetaType<MessageDispatcher::Subject>("MessageDispatcher::Subject");
    qRegisterMetaType<MessageDispatcher::SenderPtr>("MessageDispatcher::SenderPtr");
}

void registerGapValues()
{
    qRegisterMetaType<GapValues>("app::model::GapValues");
    QMetaType::registerConverter<GapValues, QString>(&GapValues::toString);
    // Text without a unit is taken as points, so "5 10" becomes 5 pt and 10 pt.
    QMetaType::registerConverter<QString, GapValues>(
        [](const QString& text) { return GapValues(text, toolbox::physical::units::pt); });
    // Lets variants holding gaps compare by unit and figures through operator==.
    QMetaType::registerEqualsComparator<GapValues>();
}

void registerModelPointers()
{
    registerPointerTypes<DocumentModel>();
    registerPointerTypes<MarkParameters>();
    registerPointerTypes<MarksList>();
    // The lambda gets a tag object per kind; only its nested type is used.
    forEachMarkKind([](auto kind) { registerPointerTypes<typename decltype(kind)::type>(); });
    registerPointerTypes<PreprocessorParameters>();
    registerPointerTypes<PreprocessorsList>();
    forEachPreprocessorKind([](auto kind) { registerPointerTypes<typename decltype(kind)::type>(); });
}

} // namespace

void registerMetaTypes()
{
    static std::once_flag once;
    // Concurrent callers wait here until the first has finished. A hook must not call
    // registerMetaTypes itself, as re-entering call_once on the same flag can deadlock.
    std::call_once(once, [] {
        registerValueTypes();
        registerFrameworkPointers();
        runHook(LaterLayerTypes::PdfValues);
        registerModelEnumerations();
        registerEnumCasts();
        registerMessageTypes();
        registerGapValues();
        qRegisterMetaType<bitmask_t>("app::model::bitmask_t");
        qRegisterMetaType<pdf::eRotation>();
        registerModelPointers();
        runHook(LaterLayerTypes::InterfaceObjects);
        runHook(LaterLayerTypes::QmlImageItem);
        runHook(LaterLayerTypes::PreflightQml);
        // Set last: a hook set by another hook during the run is only stored, and runs only if its
        // group is still to come.
        registrationRan() = true;
    });
}

void setRegistrationHook(LaterLayerTypes group, std::function<void()> registration)
{
    hooks()[group] = std::move(registration);
    if (registrationRan())
        runHook(group);
}

} // namespace app::model

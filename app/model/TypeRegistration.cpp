#include "app/model/TypeRegistration.h"

#include "app/model/GapValues.h"
#include "app/model/enum_cast.h"
#include "app/model/marks/RegistrationTargetParameters.h"
#include "toolbox/units/length_types.h"

#include <QByteArray>
#include <QImage>

#include <mutex>

namespace app::model {

namespace {

void registerValueTypes()
{
    qRegisterMetaType<QImage>("QImage");
    qRegisterMetaType<QByteArray>("QByteArray");
    toolbox::paper::registerLengthTypes();
}

template <typename Interface>
void registerEnumCast()
{
    using Engine = typename engine_counterpart<Interface>::type;
    qRegisterMetaType<Interface>();
    qRegisterMetaType<Engine>();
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
    qRegisterMetaType<FVMetaStore::eMarksColor>();
}

void registerGapValues()
{
    qRegisterMetaType<GapValues>("app::model::GapValues");
    QMetaType::registerConverter<GapValues, QString>(&GapValues::toString);
    QMetaType::registerConverter<QString, GapValues>(
        [](const QString& text) { return GapValues(text, toolbox::physical::units::pt); });
    QMetaType::registerEqualsComparator<GapValues>();
}

} // namespace

void registerMetaTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        registerValueTypes();
        registerEnumCasts();
        registerGapValues();
        qRegisterMetaType<bitmask_t>("app::model::bitmask_t");
        qRegisterMetaType<pdf::eRotation>();
    });
}

} // namespace app::model

#include "tests/app/model/marks/MarksFixture.h"

#include "app/model/GapValues.h"
#include "app/model/TypeRegistration.h"
#include "app/model/marks/MarkKinds.h"
#include "toolbox/units/multi_unit.h"

#include <QMetaType>

namespace marks_test {

QString describe(const QVariant& value)
{
    if (!value.isValid())
        return QStringLiteral("none");
    if (value.userType() == qMetaTypeId<toolbox::paper::universal_t>())
        return value.value<toolbox::paper::universal_t>().toString();
    if (value.userType() == qMetaTypeId<app::model::GapValues>())
        return value.value<app::model::GapValues>().toString();
    if (QMetaType::typeFlags(value.userType()) & QMetaType::IsEnumeration)
        return QString::number(value.toInt());
    return value.toString();
}

MarksFixture::MarksFixture()
    : stack(new QUndoStack)
    , document(nullptr, {}, stack)
{
    app::model::registerMetaTypes();
    qRegisterMetaType<app::model::MarkParameters*>();
    app::model::forEachMarkKind([](auto kind) { qRegisterMetaType<typename decltype(kind)::type*>(); });
}

toolbox::qt::model::DataStorePtr MarksFixture::make(const QString& className)
{
    return document.construct(className);
}

} // namespace marks_test

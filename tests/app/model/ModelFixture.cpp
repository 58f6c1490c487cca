/*
 * Gives the model tests a readable text for stored values and a ready document with an undo stack.
 */
#include "tests/app/model/ModelFixture.h"

#include "app/model/GapValues.h"
#include "app/model/TypeRegistration.h"
#include "toolbox/units/multi_unit.h"

#include <QMetaType>
#include <QUndoStack>

namespace model_test {

QString describe(const QVariant& value)
{
    if (!value.isValid())
        return QStringLiteral("none");
    if (value.userType() == qMetaTypeId<toolbox::paper::universal_t>())
        return value.value<toolbox::paper::universal_t>().toString();
    if (value.userType() == qMetaTypeId<toolbox::paper::multi_t>())
        return value.value<toolbox::paper::multi_t>().toString();
    if (value.userType() == qMetaTypeId<app::model::GapValues>())
        return value.value<app::model::GapValues>().toString();
    // Taken before the general toString(), which gives the key name for enumerations with a
    // registered text converter.
    if (QMetaType::typeFlags(value.userType()) & QMetaType::IsEnumeration)
        return QString::number(value.toInt());
    return value.toString();
}

namespace {

// The stack is the first member to be initialised, so registering here puts the types in place
// before the document is constructed.
toolbox::qt::model::UndoStackPtr registeredStack()
{
    app::model::registerMetaTypes();
    return toolbox::qt::model::UndoStackPtr(new QUndoStack);
}

} // namespace

DocumentFixture::DocumentFixture()
    : stack(registeredStack())
    , document(std::make_unique<app::model::FVDocument>(stack))
{
}

// Dereferences without a check, so the document's root must be a DocumentModel.
app::model::DocumentModel& DocumentFixture::model() const
{
    return *app::model::getDocumentModel(document.get());
}

} // namespace model_test

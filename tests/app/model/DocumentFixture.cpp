#include "tests/app/model/DocumentFixture.h"

#include "app/model/TypeRegistration.h"

#include <QUndoStack>

namespace model_test {

namespace {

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

app::model::DocumentModel& DocumentFixture::model() const
{
    return *app::model::getDocumentModel(document.get());
}

} // namespace model_test

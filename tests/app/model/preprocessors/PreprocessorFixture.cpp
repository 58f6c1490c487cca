/*
 * Registers the model's meta types and sets up the undo stack and document in which preprocessor
 * tests build items by class name.
 */
#include "tests/app/model/preprocessors/PreprocessorFixture.h"

#include "app/model/TypeRegistration.h"

namespace preprocessortests {

namespace {

// Called from the initializer of stack, the member declared before document, so registration is
// finished when the document is constructed.
toolbox::qt::model::UndoStackPtr registeredStack()
{
    app::model::registerMetaTypes();
    qRegisterMetaType<app::model::PreprocessorParameters*>();
    qRegisterMetaType<app::model::PreprocessorsList*>();
    app::model::forEachPreprocessorKind([](auto kind) { qRegisterMetaType<typename decltype(kind)::type*>(); });
    return toolbox::qt::model::UndoStackPtr(new QUndoStack);
}

} // namespace

PreprocessorFixture::PreprocessorFixture()
    : stack(registeredStack())
    , document(nullptr, {}, stack)
{
}

toolbox::qt::model::DataStorePtr PreprocessorFixture::make(const QString& className)
{
    return document.construct(className);
}

} // namespace preprocessortests

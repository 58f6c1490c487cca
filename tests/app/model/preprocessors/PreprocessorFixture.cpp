#include "tests/app/model/preprocessors/PreprocessorFixture.h"

#include "app/model/TypeRegistration.h"

namespace preprocessortests {

namespace {

template <typename... Classes>
void registerPointers(app::model::type_list<Classes...>)
{
    (qRegisterMetaType<Classes*>(), ...);
}

template <typename... Enumerations>
void registerEnumerations(app::model::type_list<Enumerations...>)
{
    (qRegisterMetaType<Enumerations>(), ...);
}

toolbox::qt::model::UndoStackPtr registeredStack()
{
    app::model::registerMetaTypes();
    registerPointers(app::model::PreprocessorModelClasses{});
    registerEnumerations(app::model::PreprocessorEnumerations{});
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

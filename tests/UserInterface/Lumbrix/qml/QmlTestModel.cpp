#include "tests/support/qml/QmlTestSetup.h"

#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "app/model/TypeRegistration.h"
#include "toolbox/qt/ui/DataProvider.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QUndoStack>

// The suites bind controls to a real model store (`store`, a document model)
// and to a value provider over its "columns" (`columnsProvider`).
void folvane::test::setUpQmlTestEngine(QQmlEngine& engine)
{
    app::model::registerMetaTypes();
    auto* document = new app::model::FVDocument(toolbox::qt::model::UndoStackPtr(new QUndoStack));
    document->setParent(&engine);
    app::model::DocumentModel* model = app::model::getDocumentModel(document).get();
    auto* columns = new toolbox::qt::ui::DataProvider(model, "columns", {{"precision", 0}});
    columns->setupTransformer();
    columns->setParent(&engine);
    engine.rootContext()->setContextProperty("store", model);
    engine.rootContext()->setContextProperty("columnsProvider", columns);
}

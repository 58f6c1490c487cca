#pragma once

#include "toolbox/qt/model/Document.h"

#include <QList>
#include <QMap>

#include <memory>

namespace app::model {

class DocumentModel;
class MarkParameters;

// The application's document: a DocumentModel root under the application's
// version handler. Presets are its stored form.
class FVDocument : public toolbox::qt::model::Document
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit FVDocument(toolbox::qt::model::UndoStackPtr undoStack);
    Q_INVOKABLE FVDocument();
    ~FVDocument() override;

    // Every call that returns announces that the marks list may have changed,
    // also when root already was the root.
    void setRoot(const toolbox::qt::model::DataStorePtr& root) override;
};

// The document's root as a document model; empty without a root or with a
// root of another class.
std::shared_ptr<DocumentModel> getDocumentModel(const toolbox::qt::model::Document* document);

// The marks drawn from resource files, enabled or not, in list order, under
// the resource kind they use (pdf::eResourceType: 0 star targets, 1 bull's
// eyes, 2 colour bars, 3 custom marks). Empty without a document model.
QMap<int, QList<std::shared_ptr<MarkParameters>>> marksByResourceType(const toolbox::qt::model::Document* document);

} // namespace app::model

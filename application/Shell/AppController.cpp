#include "application/Shell/AppController.h"

#include "app/model/FVDocument.h"
#include "application/Basics/MessageDispatcher.h"

AppController& AppController::instance()
{
    static AppController controller;
    return controller;
}

QSharedPointer<QUndoStack> AppController::undoStack()
{
    return instance().m_undoStack;
}

std::shared_ptr<app::model::FVDocument> AppController::document()
{
    return instance().getDocument();
}

AppController::AppController()
    : m_undoStack(new QUndoStack)
{
}

std::shared_ptr<app::model::FVDocument> AppController::getDocument()
{
    if (m_document)
        return m_document;
    m_document = std::make_shared<app::model::FVDocument>(m_undoStack);
    // Loading a preset replaces the document's root; resetting it keeps the root.
    connect(m_document.get(), &toolbox::qt::model::Document::modelObjectChanged, m_document.get(),
            [this] {
                MessageDispatcher::instance().publish(QString::fromLatin1(presetLoadedSubject), this, QVariant());
            },
            Qt::DirectConnection);
    return m_document;
}

#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QUndoStack>

#include <memory>

namespace app::model {
class FVDocument;
}

// The process-wide owner of the job being edited: the working document and the
// one undo stack that every undoable change of it lands on.
class AppController : public QObject
{
    Q_OBJECT

public:
    // Published, with the controller as sender, after a preset was loaded into
    // the working document.
    static constexpr char presetLoadedSubject[] = "AppController::PresetLoaded";

    static AppController& instance();
    static QSharedPointer<QUndoStack> undoStack();
    static std::shared_ptr<app::model::FVDocument> document();

    // The working document, made by the first call.
    std::shared_ptr<app::model::FVDocument> getDocument();

private:
    AppController();

    QSharedPointer<QUndoStack> m_undoStack;
    std::shared_ptr<app::model::FVDocument> m_document;
};

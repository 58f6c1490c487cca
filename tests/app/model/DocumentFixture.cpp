/*
 * Builds the document that model tests run on and records message publications: the fixture
 * registers meta types, then creates the undo stack and the FVDocument on it, while the log
 * listens from its construction to its destruction.
 */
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

SubjectLog::SubjectLog(const char* subject)
{
    const auto record = [this](MessageDispatcher::SenderPtr sender, const QVariant& data) {
        senders.push_back(sender);
        // One valid payload turns the flag true for good; later invalid ones don't clear it.
        payloadsValid = payloadsValid || data.isValid();
    };
    m_connection = MessageDispatcher::instance().registerListener(QString::fromLatin1(subject), record);
}

SubjectLog::~SubjectLog()
{
    QObject::disconnect(m_connection);
}

} // namespace model_test

#pragma once

#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "basics/MessageDispatcher.h"

#include <memory>
#include <vector>

namespace model_test {

// An application document with an undo stack, made after type registration.
struct DocumentFixture
{
    DocumentFixture();

    app::model::DocumentModel& model() const;

    toolbox::qt::model::UndoStackPtr stack;
    std::unique_ptr<app::model::FVDocument> document;
};

// The senders of every publication of one subject while it lives, in order.
class SubjectLog
{
public:
    explicit SubjectLog(const char* subject);
    ~SubjectLog();

    SubjectLog(const SubjectLog&) = delete;
    SubjectLog& operator=(const SubjectLog&) = delete;

    std::vector<MessageDispatcher::SenderPtr> senders;
    bool payloadsValid = false;

private:
    QMetaObject::Connection m_connection;
};

} // namespace model_test

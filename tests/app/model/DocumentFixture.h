#pragma once

#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"

#include <memory>

namespace model_test {

// An application document with an undo stack, made after type registration.
struct DocumentFixture
{
    DocumentFixture();

    app::model::DocumentModel& model() const;

    toolbox::qt::model::UndoStackPtr stack;
    std::unique_ptr<app::model::FVDocument> document;
};

} // namespace model_test

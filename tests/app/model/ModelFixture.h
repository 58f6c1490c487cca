#pragma once

#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace model_test {

// A stored value as the settings tables write it: "none" for an invalid
// variant, lengths and gap lists in their text forms, enumerations as numbers.
QString describe(const QVariant& value);

// An application document with an undo stack, made after type registration.
struct DocumentFixture
{
    DocumentFixture();

    app::model::DocumentModel& model() const;

    toolbox::qt::model::UndoStackPtr stack;
    std::unique_ptr<app::model::FVDocument> document;
};

} // namespace model_test

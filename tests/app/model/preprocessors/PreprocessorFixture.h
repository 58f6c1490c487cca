#pragma once

#include "app/model/preprocessors/PreprocessorKinds.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "toolbox/qt/model/Document.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

namespace preprocessortests {

// The model types registered, and a document with an undo stack to build
// preprocessor items in by class name.
class PreprocessorFixture : public ::testing::Test
{
protected:
    PreprocessorFixture();

    toolbox::qt::model::DataStorePtr make(const QString& className);

    template <typename T>
    std::shared_ptr<T> make()
    {
        return std::dynamic_pointer_cast<T>(make(QString::fromLatin1(T::staticMetaObject.className())));
    }

    toolbox::qt::model::UndoStackPtr stack;
    toolbox::qt::model::Document document;
};

} // namespace preprocessortests

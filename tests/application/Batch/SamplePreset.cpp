/*
 * Loads the sample preset into a document, puts a script preprocessor in it and saves it under
 * another path. The meta types are registered first, because the preprocessor is created from its
 * type's name. A failed assertion ends only this function, not the calling test.
 */
#include "tests/application/HotFolders/ScriptPreset.h"

#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "app/model/TypeRegistration.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "app/model/preprocessors/ScriptParameters.h"
#include "application/Presets/DocumentXml.h"

#include <QFile>

#include <gtest/gtest.h>

namespace folvane::test {

void writeScriptPreset(const QString& path, const QString& script)
{
    app::model::registerMetaTypes();
    app::model::FVDocument document;
    QFile sample(SAMPLE_PRESET);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    deserializeDocumentXml(document, &sample);
    app::model::PreprocessorsList& preprocessors = *app::model::getDocumentModel(&document)->preprocessorsListObject();
    ASSERT_TRUE(preprocessors.append(QStringLiteral("app::model::ScriptParameters")));
    // value(0) gives null for an empty list and the cast gives null for another type, so one
    // assertion covers both.
    const auto scriptItem =
        std::dynamic_pointer_cast<app::model::ScriptParameters>(preprocessors.preprocessors().value(0));
    ASSERT_TRUE(scriptItem);
    scriptItem->setScript(script);
    QFile preset(path);
    ASSERT_TRUE(preset.open(QIODevice::WriteOnly));
    serializeDocumentXml(document, &preset);
}

} // namespace folvane::test

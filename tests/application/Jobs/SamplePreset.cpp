#include "tests/application/Jobs/SamplePreset.h"

#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "app/model/TypeRegistration.h"
#include "app/model/preprocessors/PreprocessorsList.h"
#include "app/model/preprocessors/ScriptParameters.h"
#include "application/Presets/DocumentXml.h"

#include <QFile>

#include <gtest/gtest.h>

namespace folvane::test {

using app::model::DocumentModel;

void writeSamplePreset(const QString& path, const std::function<void(DocumentModel&)>& edit)
{
    app::model::registerMetaTypes();
    app::model::FVDocument document;
    QFile sample(SAMPLE_PRESET);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    deserializeDocumentXml(document, &sample);
    edit(*app::model::getDocumentModel(&document));
    QFile preset(path);
    ASSERT_TRUE(preset.open(QIODevice::WriteOnly));
    serializeDocumentXml(document, &preset);
}

void writeScriptPreset(const QString& path, const QString& script)
{
    writeSamplePreset(path, [&script](DocumentModel& model) {
        app::model::PreprocessorsList& preprocessors = *model.preprocessorsListObject();
        ASSERT_TRUE(preprocessors.append(QStringLiteral("app::model::ScriptParameters")));
        const auto scriptItem =
            std::dynamic_pointer_cast<app::model::ScriptParameters>(preprocessors.preprocessors().value(0));
        ASSERT_TRUE(scriptItem);
        scriptItem->setScript(script);
    });
}

void writePreflightFailingPreset(const QString& path)
{
    writeSamplePreset(path, [](DocumentModel& model) {
        model.setLayoutType(DocumentModel::StepAndRepeat);
        model.setStepAndRepeatCopiesOverride(true);
    });
}

} // namespace folvane::test

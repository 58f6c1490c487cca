/*
 * Makes preset files for tests out of the one sample at SAMPLE_PRESET. Most go through the
 * document model: the sample is read into a document, an edit changes it, and the document is
 * written out as XML. The unreadable preset is changed as bytes instead. A failed ASSERT returns
 * only from the function or lambda it stands in, so the failure is recorded but the caller runs
 * on.
 */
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

// Quotes the two values writeUnreadableSamplePreset puts in, so both change together. The header's
// extern keeps this const visible to other files.
const QString unreadableSheetSize = "sheetHeight (';nan': multi_unit<> can not be parsed from string ;nan), "
                                    "sheetWidth ('100000_m': Incorrect size units specified (m))";

void writeUnreadableSamplePreset(const QString& path)
{
    QFile sample(SAMPLE_PRESET);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray bytes = sample.readAll();
    // A replace that finds nothing changes nothing: without this check, a sample with another
    // sheet size would give a preset that can be read.
    ASSERT_TRUE(bytes.contains(R"(value="225_mm;")") && bytes.contains(R"(value="320_mm;")"));
    bytes.replace(R"(value="225_mm;")", R"(value=";nan")").replace(R"(value="320_mm;")", R"(value="100000_m")");
    QFile preset(path);
    ASSERT_TRUE(preset.open(QIODevice::WriteOnly));
    preset.write(bytes);
}

void writeScriptPreset(const QString& path, const QString& script)
{
    writeSamplePreset(path, [&script](DocumentModel& model) {
        app::model::PreprocessorsList& preprocessors = *model.preprocessorsListObject();
        ASSERT_TRUE(preprocessors.append(QStringLiteral("app::model::ScriptParameters")));
        // Takes the first preprocessor, which is the one just appended only if the sample has
        // none; another type there makes the cast null.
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

/*
 * Builds preset files for the tests in memory and puts them on disk. A preset is made by setting
 * up a real document and serializing it, so its content follows the program's own format; the
 * model types are registered separately, by the test fixtures.
 */
#include "tests/application/Presets/PresetFiles.h"

#include "app/model/FVDocument.h"
#include "app/model/TypeRegistration.h"
#include "application/Presets/DocumentXml.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace presets_test {

void registerModelTypes()
{
    app::model::registerMetaTypes();
}

toolbox::paper::multi_t millimetres(double figure)
{
    toolbox::paper::multi_t length;
    length.set(toolbox::paper::units::mm, figure);
    return length;
}

QByteArray presetWith(app::model::DocumentModel::eLayout layout, double widthMm, double heightMm)
{
    // Only the layout and the sheet size are set; everything else stays as a new document has it.
    app::model::FVDocument document;
    app::model::DocumentModel& model = *app::model::getDocumentModel(&document);
    model.setLayoutType(layout);
    model.setSheetWidth(millimetres(widthMm));
    model.setSheetHeight(millimetres(heightMm));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    serializeDocumentXml(document, &buffer);
    return buffer.data();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A failed assertion returns from this function only; the calling test is marked as failed but
    // runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(content), content.size());
}

} // namespace presets_test

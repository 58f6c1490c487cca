/*
 * Reads presets from the compiled-in resources and loads them into a document through the XML
 * serializer.
 */
#include "tests/app/model/upgrades/PresetLoading.h"

#include "toolbox/qt/model/serializer/Xml.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

namespace upgrades_test {

QByteArray presetFixture(const char* name)
{
    QFile file(QStringLiteral(":/presets/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The bytes are taken by value because QBuffer works on a modifiable array that has to outlive it.
void loadPreset(app::model::FVDocument& document, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    document.deserialize(std::make_shared<toolbox::qt::model::serializer::Xml>(document.versionHandler()), &buffer);
}

} // namespace upgrades_test

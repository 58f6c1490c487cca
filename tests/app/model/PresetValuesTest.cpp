/*
 * Sends the model's value types through the XML serializer and back in memory. The test looks at
 * the text in between as well as at the result, because a preset must hold readable names and not
 * bare numbers. Both directions rely on the converters that registerMetaTypes() installs, so it
 * runs first.
 */
#include "PDF/Types/ImpositionEnums.h"
#include "app/model/FVMetaStore.h"
#include "app/model/GapValues.h"
#include "app/model/TypeRegistration.h"
#include "toolbox/qt/model/Detached.h"
#include "toolbox/qt/model/serializer/Xml.h"
#include "toolbox/units/multi_unit.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

namespace units = toolbox::physical::units;
using app::model::GapValues;

// The model's own value types are written into presets as text and read back
// through the registered converters.
TEST(PresetValues, RoundTripThroughXml)
{
    app::model::registerMetaTypes();
    const QVariantMap root{
        {"model_type", "R"},
        {"gaps", QVariant::fromValue(GapValues("mm;5 5 10", units::pt))},
        {"order", QVariant::fromValue(FVMetaStore::eCutStackOrder::RightDownDeep)},
        {"color", QVariant::fromValue(FVMetaStore::eMarksColor::Registration)},
        {"sheetsOrder", QVariant::fromValue(pdf::imposition::eReorderMode::FrontsFirst)},
        {"sheet", QVariant::fromValue(toolbox::paper::multi_t::fromString("210_mm;8.26772_in"))},
    };
    // Uses a detached version handler, so no application document is needed.
    const toolbox::qt::model::serializer::Xml xml(std::make_shared<toolbox::qt::model::detached::vh>());
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    xml.save({{"root", root}}, &buffer);

    const QByteArray text = buffer.data();
    // Enumerations are stored by key name, with the type name beside them; that name tells the
    // loader which type to convert the text back to.
    EXPECT_TRUE(text.contains(R"(value="mm;5 5 10")"));
    EXPECT_TRUE(text.contains(R"(value="RightDownDeep")"));
    EXPECT_TRUE(text.contains(R"(type="FVMetaStore::eMarksColor")"));
    EXPECT_TRUE(text.contains(R"(type="pdf::imposition::eReorderMode")"));

    // Saving leaves the position at the end of the buffer, so loading without this would find
    // nothing to read.
    buffer.seek(0);
    const QVariantMap back = xml.load(&buffer).value("root").toMap();
    EXPECT_EQ(back.value("gaps").value<GapValues>(), GapValues("mm;5 5 10", units::pt));
    EXPECT_EQ(back.value("order").value<FVMetaStore::eCutStackOrder>(), FVMetaStore::eCutStackOrder::RightDownDeep);
    // Checks the type itself: a colour left as plain text would have another type id.
    EXPECT_EQ(back.value("color").userType(), qMetaTypeId<FVMetaStore::eMarksColor>());
    EXPECT_EQ(back.value("sheetsOrder").value<pdf::imposition::eReorderMode>(),
              pdf::imposition::eReorderMode::FrontsFirst);
    EXPECT_EQ(back.value("sheet"), root.value("sheet"));
}

} // namespace

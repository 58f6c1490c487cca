/*
 * Writes a document with configured preprocessors to XML, reads it into a second document and
 * compares the two lists item by item. Both documents share one format handler and serializer, but
 * each has its own undo stack. The comparison uses the serialized maps of the items, so it covers
 * the settings that serialize() writes.
 */
#include "tests/app/model/preprocessors/PreprocessorFixture.h"

#include "app/model/universalLength.h"
#include "toolbox/qt/model/Detached.h"
#include "toolbox/qt/model/serializer/Xml.h"

#include <QBuffer>

namespace {

using namespace app::model;
using preprocessortests::PreprocessorFixture;
using toolbox::qt::model::Document;
namespace units = toolbox::paper::units;

class PresetRoundTrip : public PreprocessorFixture
{
protected:
    std::shared_ptr<PreprocessorsList> listIn(Document& target)
    {
        const auto list =
            std::dynamic_pointer_cast<PreprocessorsList>(target.construct("app::model::PreprocessorsList"));
        target.setRoot(list);
        return list;
    }

    // Returns the new item typed, or null if the cast fails. EXPECT_TRUE is used because
    // ASSERT_TRUE cannot stand in a function that returns a value.
    template <typename T>
    std::shared_ptr<T> append(PreprocessorsList& list)
    {
        EXPECT_TRUE(list.append(QString::fromLatin1(T::staticMetaObject.className())));
        return std::dynamic_pointer_cast<T>(list.preprocessors().last());
    }

    // Has to be declared before xml, whose initialiser uses it.
    std::shared_ptr<toolbox::qt::model::detached::vh> format = std::make_shared<toolbox::qt::model::detached::vh>();
    std::shared_ptr<toolbox::qt::model::serializer::Xml> xml =
        std::make_shared<toolbox::qt::model::serializer::Xml>(format);
};

TEST_F(PresetRoundTrip, EveryKindComesBackWithItsSettings)
{
    Document saved(format, {}, stack);
    const auto list = listIn(saved);
    for (const QVariant& entry : list->supportedTypeNames()) {
        const QString typeName = entry.toMap().value("id").toString();
        if (!typeName.isEmpty()) {
            ASSERT_TRUE(list->append(typeName));
        }
    }
    // The loop has added each kind once with its defaults, at indexes 0 to 11. Seven more items
    // with changed settings follow from index 12, and this second duplicator is labelled Clone
    // Pages #2.
    const auto clone = append<DuplicatorParameters>(*list);
    clone->setMode(DuplicatorParameters::OnceCopyRest);
    clone->setRules("2 1 0");
    clone->setEnabled(false);
    const auto box = append<OverrideBoxParameters>(*list);
    box->setReferenceBox(pdf::ePageBoxType::MediaBox);
    box->setTargetBox(OverrideBoxParameters::TargetBleedBox);
    box->setTop(universalLength(units::in, 0.125));
    const auto slicing = append<SlicingParameters>(*list);
    slicing->setStartx(universalLength(units::cm, -2.5));
    slicing->setCols(7);
    const auto scale = append<PageScaleParameters>(*list);
    scale->setScale(0.705);
    scale->setMode(PageScaleParameters::ScaleWithSize);
    append<RotatorParameters>(*list)->setTarget(RotatorParameters::Landscape);
    // The line break, angle brackets, ampersand and quotes have to survive XML escaping.
    append<ScriptParameters>(*list)->setScript("pages.reverse();\n// <done> & \"quoted\"");
    append<Nplus1Parameters>(*list)->setPage(-1);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    saved.serialize(xml, &buffer);
    const QByteArray text = buffer.data();
    EXPECT_TRUE(text.contains(R"(type="app::model::PreprocessorsList")"));
    EXPECT_TRUE(text.contains(R"(type="app::model::CenterAndCropParameters")"));
    // Enum values are stored by name, so the file does not depend on their numbers.
    EXPECT_TRUE(text.contains(R"(value="OnceCopyRest")"));
    EXPECT_TRUE(text.contains(R"(value="Clone Pages #2")"));

    Document loaded(format, {}, toolbox::qt::model::UndoStackPtr(new QUndoStack));
    const auto placeholder = listIn(loaded);
    // Writing left the position at the end of the buffer.
    buffer.seek(0);
    loaded.deserialize(xml, &buffer);
    const auto back = std::dynamic_pointer_cast<PreprocessorsList>(loaded.root());
    ASSERT_TRUE(back);
    // The load must put a new root in place of the list set beforehand.
    ASSERT_NE(back, placeholder);

    const QList<PreprocessorParametersPtr> before = list->preprocessors();
    const QList<PreprocessorParametersPtr> after = back->preprocessors();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i]->typeName(), before[i]->typeName());
        const QVariantMap expected = before[i]->serialize();
        const QVariantMap actual = after[i]->serialize();
        EXPECT_EQ(actual.keys(), expected.keys()) << qPrintable(before[i]->label());
        for (const QString& key : expected.keys()) {
            // QVariant can call values of different types equal, such as int 7 and double 7.0, so
            // the type is compared as well.
            EXPECT_EQ(actual.value(key).userType(), expected.value(key).userType())
                << qPrintable(before[i]->label() + "." + key);
            EXPECT_EQ(actual.value(key), expected.value(key)) << qPrintable(before[i]->label() + "." + key);
        }
    }
    // Lengths keep the unit they were entered in.
    const auto slicingBack = std::dynamic_pointer_cast<SlicingParameters>(after[14]);
    // Index 14 is the configured slicing item: twelve catalog items come first, then the
    // duplicator and the override box.
    ASSERT_TRUE(slicingBack);
    EXPECT_EQ(slicingBack->startx().unit, units::cm);
    // -2.5 is exact in binary, so a direct comparison works as long as the length is not converted
    // to another unit.
    EXPECT_EQ(slicingBack->startx().get(units::cm), -2.5L);
}

} // namespace

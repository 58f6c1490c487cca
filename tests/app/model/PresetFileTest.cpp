// A job setup saved as a preset and loaded back.
#include "tests/app/model/DocumentFixture.h"
#include "tests/app/model/marks/MarksFixture.h"
#include "tests/support/QStringPrinting.h"

#include "app/model/VersionHandler.h"
#include "toolbox/error/exception.h"
#include "toolbox/qt/model/serializer/Xml.h"
#include "toolbox/units/multi_unit.h"

#include <QBuffer>
#include <QDomDocument>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

using app::model::DocumentModel;
using toolbox::paper::universal_t;

// Uses the document's own version handler, so that saving and loading go by the same format
// version.
std::shared_ptr<toolbox::qt::model::serializer::Xml> presetXml(const app::model::FVDocument& document)
{
    return std::make_shared<toolbox::qt::model::serializer::Xml>(document.versionHandler());
}

QByteArray save(const app::model::FVDocument& document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    document.serialize(presetXml(document), &buffer);
    return buffer.data();
}

// Takes the bytes by value because QBuffer needs a modifiable array that outlives it; callers can
// therefore pass the result of save() directly.
void load(app::model::FVDocument& document, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    document.deserialize(presetXml(document), &buffer);
}

// Turns the model into lines of text, so that a failed comparison shows which values differ.
QStringList flattened(const DocumentModel& model)
{
    return marks_test::valueLines(model.serialize());
}

// Appends one item of every kind the list offers, in catalog order.
void appendEveryKind(toolbox::qt::model::SubmodelsList& list, const QVariantList& catalog)
{
    // Counts only the catalog rows that carry an id; rows without one cannot be appended and are
    // skipped.
    int kinds = 0;
    for (const QVariant& row : catalog) {
        const QString typeName = row.toMap().value(QStringLiteral("id")).toString();
        if (!typeName.isEmpty()) {
            EXPECT_TRUE(list.append(typeName)) << typeName.toStdString();
            ++kinds;
        }
    }
    // Holds only if the list was empty at the start, so call this once on a fresh list.
    EXPECT_EQ(list.count(), kinds);
    // Keeps the test from passing on an empty or nearly empty catalog.
    EXPECT_GT(kinds, 10);
}

class PresetFile : public ::testing::Test
{
protected:
    // A member of the fixture class, so each test starts with a new document and an empty undo
    // stack.
    model_test::DocumentFixture fixture;
};

// Every setting away from its default, so that a key lost or read back in
// another type shows.
void changeEverySetting(DocumentModel& model)
{
    // The two figures are deliberately not conversions of each other: 320 mm is about 12.6 in, not
    // 12.5. If one were dropped or recomputed from the other, the comparison after loading would
    // fail.
    toolbox::paper::multi_t width;
    width.set(toolbox::paper::units::mm, 320);
    width.set(toolbox::paper::units::in, 12.5);
    model.setSheetWidth(width);
    toolbox::paper::multi_t height;
    height.set(toolbox::paper::units::pt, 1300);
    model.setSheetHeight(height);
    model.setContentAlignmentH(DocumentModel::Minimal);
    model.setContentAlignmentV(DocumentModel::Far);
    model.setContentRotation(DocumentModel::ContentRotation270);
    model.setContentMarginLeft(universal_t::fromString("5_mm"));
    model.setContentMarginTop(universal_t::fromString("-0.25_in"));
    model.setContentMarginRight(universal_t::fromString("1.5_cm"));
    model.setContentMarginBottom(universal_t::fromString("12_pt"));
    model.setEnableDuplexPrinter(false);
    model.setFlipBackside(true);
    model.setTrimBoxAroundPages(true);
    model.setBacksideOffsetHorizontal(universal_t::fromString("0.5_mm"));
    model.setBacksideOffsetVertical(universal_t::fromString("-3_pt"));
    model.setSheetsOrder(pdf::imposition::eReorderMode::FrontsFirstBacksReversed);
    model.setColumns(7);
    model.setRows(9);
    model.setAutomaticGrid(true);
    model.setLayoutType(DocumentModel::Booklet_SaddleStitch);
    // The text names its unit, so the points passed as default are not used. The repeated 5 shows
    // whether equal neighbours survive.
    model.setGapsHorizontal(app::model::GapValues(QStringLiteral("mm;5 5 10"), toolbox::paper::units::pt));
    // No figures, only a unit: inches must come back even though there is no gap to carry them.
    model.setGapsVertical(app::model::GapValues(QStringLiteral("in;"), toolbox::paper::units::pt));
    // Quotes, angle brackets and the ampersand have to be escaped in XML.
    model.setFlipRules(QStringLiteral("* r2 <c1> & \"x\""));
    model.setRotate90(true);
    model.setDutchCutExtraColumns(0);
    model.setDutchCutExtraRows(3);
    model.setDutchCutPageCopies(250);
    model.setDutchCutExtraFlipRules(QStringLiteral("all"));
    model.setDutchCutExtraBlockAlignment(pdf::imposition::eDutchCutExtraBlockAlignment::Far);
    model.setDutchCutCutStack(true);
    model.setGridStepAndRepeatColumns(3);
    model.setGridStepAndRepeatRows(4);
    model.setGridStepAndRepeatGapH(universal_t::fromString("2_mm"));
    model.setGridStepAndRepeatGapV(universal_t::fromString("0_pt"));
    model.setCutStackPagesOrder(pdf::imposition::eCutStackOrder::DownRightDeep);
    model.setCutStackRightToLeft(true);
    model.setCutStackDownToUp(true);
    model.setStepAndRepeatCopiesOverride(true);
    model.setStepAndRepeatCopies(99999);
    // The largest 32-bit signed integer, so a detour through a narrower or less exact type would
    // change it.
    model.setShuffleGroupSize(2147483647);
    // An XML parser turns a raw line break inside an attribute into a space, so this value
    // survives only if the break is written as a character reference.
    model.setShuffleRules(QStringLiteral("1 3\n2 4"));
    model.setShuffleKeepFrontAndBacksTogetherInDuplexShuffle(true);
    model.setBookletType(pdf::imposition::booklet::eType::up32);
    model.setBookletMode(pdf::imposition::booklet::eMode::WorkAndTumble);
    model.setBookletRightToLeft(true);
    model.setBookletPerfectBound(true);
    model.setBookletSheetsInGroup(12);
    model.setBookletAddExtraPages(true);
    model.setBookletManualFolding(true);
    model.setBookletSheetsPerFold(3);
    model.setBookletCreep(true);
    model.setBookletCreepMode(pdf::imposition::booklet::eCreepMode::Inner);
    model.setBookletShiftOutsidePages(universal_t::fromString("-0.3_mm"));
    model.setBookletShiftInsidePages(universal_t::fromString("0.125_in"));
    model.setBookletCreepCalculatorMode(1);
    model.setBookletCreepCalculatorScale(0.35);
    model.setPaperThickness(universal_t::fromString("0.09_mm"));
    model.setBookletFillersOnTheStitch(true);
}

TEST_F(PresetFile, SavedDocumentCarriesTypeVersionAndEverySetting)
{
    QDomDocument xml;
    ASSERT_TRUE(xml.setContent(save(*fixture.document)));
    const QDomElement root = xml.documentElement();
    EXPECT_EQ(root.tagName(), "document");
    // The version is stored twice, as an attribute of the document element and as an element of
    // its own; both must agree with the handler's current version.
    EXPECT_EQ(root.attribute("version"), "20250405");
    EXPECT_EQ(root.firstChildElement("type").attribute("value"), "app::model::FVDocument");
    EXPECT_EQ(root.firstChildElement("version").attribute("value"), "20250405");

    const QDomElement model = root.firstChildElement("root");
    EXPECT_EQ(model.attribute("type"), "app::model::DocumentModel");
    QStringList keys;
    // Collects the element names in file order. The keys of a QVariantMap are sorted, so the
    // comparison below checks the order of the settings as well as their presence.
    for (QDomElement setting = model.firstChildElement(); !setting.isNull(); setting = setting.nextSiblingElement())
        keys.append(setting.tagName());
    QStringList expected = fixture.model().serialize().keys();
    // The class name is not written as a setting; it is found in the type attribute of the root
    // element, checked above.
    expected.removeOne(QStringLiteral("model_type"));
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(model.firstChildElement("layoutType").attribute("type"), "app::model::DocumentModel::eLayout");
    // A sheet size keeps its own figure for each unit instead of one length to convert from.
    EXPECT_EQ(model.firstChildElement("sheetWidth").attribute("value"), "842_pt;297_mm;11.693_in");
}

TEST_F(PresetFile, LoadingGivesBackEveryValueInItsType)
{
    changeEverySetting(fixture.model());
    const QVariantMap saved = fixture.model().serialize();
    // Compares with a newly made model, so that the test cannot pass on settings that were all
    // left at their defaults.
    ASSERT_NE(saved, DocumentModel(fixture.document.get()).serialize());

    app::model::FVDocument loaded;
    load(loaded, save(*fixture.document));

    const QVariantMap read = app::model::getDocumentModel(&loaded)->serialize();
    EXPECT_EQ(read, saved);
    // Comparing variants may convert between types, so a number read back as text could still
    // count as equal. The type ids are therefore compared one by one.
    for (auto entry = saved.begin(); entry != saved.end(); ++entry)
        EXPECT_EQ(read.value(entry.key()).userType(), entry->userType()) << entry.key().toStdString();
}

TEST_F(PresetFile, WholeJobComesBackExactly)
{
    DocumentModel& model = fixture.model();
    changeEverySetting(model);
    const auto marks = model.marksList();
    const auto preprocessors = model.preprocessorsList();
    appendEveryKind(*marks, marks->supportedTypeNames());
    appendEveryKind(*preprocessors, preprocessors->supportedTypeNames());
    // The counts are noted before saving, so the loaded lists are measured against the lists as
    // they were filled.
    const int markCount = marks->count();
    const int preprocessorCount = preprocessors->count();

    // A few item values away from their defaults, text that needs escaping among them.
    ASSERT_TRUE(marks->at(0)->setProperty("enabled", false));
    ASSERT_TRUE(marks->at(1)->setProperty("label", QStringLiteral("Bull's eye <2> & \"more\"")));
    ASSERT_TRUE(marks->at(2)->setProperty("printOn", 2));
    ASSERT_TRUE(preprocessors->at(0)->setProperty("enabled", false));
    // The last item is changed too, so that a loss at the end of the list shows, and its label
    // contains a line break.
    ASSERT_TRUE(preprocessors->at(preprocessorCount - 1)->setProperty("label", QStringLiteral("Last\nline")));

    app::model::FVDocument loaded;
    load(loaded, save(*fixture.document));
    const auto read = app::model::getDocumentModel(&loaded);
    // The line comparison comes first because its failure output points at the value; the maps are
    // then compared as a whole.
    EXPECT_EQ(flattened(*read), flattened(model));
    EXPECT_EQ(read->serialize(), model.serialize());
    EXPECT_EQ(read->marksList()->count(), markCount);
    EXPECT_EQ(read->preprocessorsList()->count(), preprocessorCount);
    // The loaded list must belong to the new document, not to the one it was saved from.
    EXPECT_EQ(read->marksList()->document(), &loaded);
}

TEST_F(PresetFile, LoadingIsOneUndoStep)
{
    // The source has no undo stack from the fixture, so the change to its columns adds no step to
    // the count below.
    app::model::FVDocument source;
    app::model::getDocumentModel(&source)->setColumns(5);
    // Holds on to the old root, so that after undo the very same object can be recognised, not
    // just an equal one.
    const auto before = fixture.document->root();

    load(*fixture.document, save(source));
    EXPECT_EQ(fixture.model().columns(), 5);
    EXPECT_EQ(fixture.model().sourcePageSize(), QSizeF(100, 100));
    // Replacing the whole job is one command, however many settings the preset holds.
    ASSERT_EQ(fixture.stack->count(), 1);
    EXPECT_EQ(fixture.stack->text(0), "Document loading");

    fixture.stack->undo();
    EXPECT_EQ(fixture.document->root(), before);
}

TEST_F(PresetFile, LoadingAnnouncesTheMarksListFromTheDocumentAndTheList)
{
    // Saved before the log exists, so that only the announcements made by loading are recorded.
    const QByteArray saved = save(*fixture.document);
    model_test::SubjectLog log(app::model::MarksList::changedSubject);
    load(*fixture.document, saved);

    const auto& senders = log.senders;
    EXPECT_EQ(std::count(senders.begin(), senders.end(), fixture.document.get()), 1);
    // model() is asked again after loading, so this is the list that the load put in place. How
    // often it announces is left open, while the document must do so exactly once.
    EXPECT_GE(std::count(senders.begin(), senders.end(), fixture.model().marksList().get()), 1);
}

TEST_F(PresetFile, CurrentFormatLoadsWithoutUpgrade)
{
    // Watches the subject for upgrade issues; a file just written in the current version must not
    // raise it.
    model_test::SubjectLog upgrades("model::FVDocument::UpgradeIssuesChanged");
    load(*fixture.document, save(*fixture.document));
    EXPECT_TRUE(upgrades.senders.empty());
}

// A preset is outside input: one whose list element says "null" would leave
// a job without marks or preprocessors that nothing could add to again.
TEST_F(PresetFile, PresetWithoutOneOfItsListsIsRefused)
{
    // One mark gives the job something to lose. The root and the step count are taken after this,
    // so they describe the state that a refused load has to leave alone.
    fixture.model().marksList()->append(QStringLiteral("app::model::CropMarksParameters"));
    const auto root = fixture.document->root();
    const int steps = fixture.stack->count();
    for (const char* list : {"marksList", "preprocessorsList"}) {
        SCOPED_TRACE(list);
        QDomDocument xml;
        ASSERT_TRUE(xml.setContent(save(*fixture.document)));
        QDomElement model = xml.documentElement().firstChildElement("root");
        QDomElement stored = model.firstChildElement(list);
        ASSERT_FALSE(stored.isNull());
        QDomElement damaged = xml.createElement(list);
        damaged.setAttribute("value", "null");
        model.replaceChild(damaged, stored);
        try {
            load(*fixture.document, xml.toByteArray());
            // Does not end the test, so the checks below still tell what the wrongly accepted
            // preset did to the document.
            ADD_FAILURE() << "loaded";
        } catch (const toolbox::error::exception& e) {
            EXPECT_EQ(std::string(e.what()), std::string("The job setup is damaged: it has no ") + list + ".");
            EXPECT_FALSE(e.isFatal());
        }
        // A refused preset changes nothing: same root object, both lists present, the one mark
        // kept and no new undo step. The second round of the loop relies on this, as it saves the
        // same document again.
        EXPECT_EQ(fixture.document->root(), root);
        ASSERT_TRUE(fixture.model().marksList());
        ASSERT_TRUE(fixture.model().preprocessorsList());
        EXPECT_EQ(fixture.model().marksList()->count(), 1);
        EXPECT_EQ(fixture.stack->count(), steps);
    }
}

TEST(VersionHandler, StoredVersion)
{
    const app::model::VersionHandler handler(nullptr);
    EXPECT_EQ(handler.currentVersion(), 20250405);
    // A map without a version counts as 270, an old format, and not as the current one.
    EXPECT_EQ(handler.storedVersion({}), 270);
    EXPECT_EQ(handler.storedVersion({{"version", 20240221}}), 20240221);
    EXPECT_EQ(handler.storedVersion({{"version", "310"}}), 310);
    // Text that is no whole number gives 0, and so does a version key with an invalid value; only
    // a missing key falls back to 270.
    EXPECT_EQ(handler.storedVersion({{"version", "3.1"}}), 0);
    EXPECT_EQ(handler.storedVersion({{"version", QVariant()}}), 0);
}

} // namespace

// The version handler's chain of format steps: which steps a stored format
// runs, what a load announces and reports, and the formats it refuses.
#include "tests/app/model/DocumentFixture.h"
#include "tests/app/model/upgrades/PresetLoading.h"
#include "tests/app/model/upgrades/UpgradeTestSupport.h"
#include "tests/support/QStringPrinting.h"

#include "app/model/FVVersionUpgrader.h"
#include "app/model/VersionHandler.h"
#include "app/model/upgrades/Version20250402to20250405.h"

#include <QDomDocument>

#include <stdexcept>
#include <vector>

namespace {

using namespace upgrades_test;

const char* const upgradeSubject = "model::FVDocument::UpgradeIssuesChanged";

// A step from format 1 to 2 that exists only to show how key mappings are gathered.
class KeyMappings : public app::model::FVVersionUpgrader
{
public:
    KeyMappings()
        : FVVersionUpgrader(nullptr, 1, 2)
    {
        // Key a comes twice in one call and the later pair wins, so a maps to z and not to x.
        addKeyMappings("Root", {{"a", "x"}, {"b", "y"}, {"a", "z"}});
        // An empty mapping still creates its layer.
        addKeyMappings("Root.none", {});
        // A second call for the same layer adds to it and keeps the earlier pairs.
        addKeyMappings("Root", {{"c", "w"}});
    }
};

TEST(UpgradeChain, KeyMappingsFillTheirLayerInArgumentOrder)
{
    const KeyMappings step;
    const toolbox::qt::model::VersionUpgrader::layered_mapper expected{
        {"Root", {{"a", "z"}, {"b", "y"}, {"c", "w"}}},
        {"Root.none", {}},
    };
    EXPECT_EQ(step.getLayeredMapper(), expected);
    // The step does not ask for unmapped keys to be passed on, so this checks the default.
    EXPECT_FALSE(step.getPushUnmappedKeys());
}

// The formats of the steps a stored format runs, "from>to" each.
QStringList chainOf(const app::model::VersionHandler& handler, int stored)
{
    QStringList steps;
    for (const auto& step : handler.getUpgraderChain(stored, handler.currentVersion()))
        steps.append(QStringLiteral("%1>%2").arg(step->getSourceVersion()).arg(step->getTargetVersion()));
    return steps;
}

TEST(UpgradeChain, EveryStoredFormatRunsTheStepsFromItsOwnOn)
{
    const app::model::VersionHandler handler(nullptr);
    // The target of each step is the source of the next. chainOf runs to the current version, so a
    // new format needs its step added at the end.
    const QStringList all{"270>280",           "280>290",           "290>300",           "300>302",
                          "302>310",           "310>20220327",      "20220327>20240221", "20240221>20240517",
                          "20240517>20241217", "20241217>20250218", "20250218>20250402", "20250402>20250405"};
    for (int first = 0; first < all.size(); ++first) {
        // The part before the > is the source format. For first = 5 that is 310, which must run
        // the last seven steps.
        const int stored = all[first].section('>', 0, 0).toInt();
        EXPECT_EQ(chainOf(handler, stored), all.mid(first)) << stored;
    }

    const auto lastStep = handler.getUpgraderChain(20250402, 20250405);
    // The version strings cannot show which class serves a step, so the last one is checked by
    // type.
    ASSERT_EQ(lastStep.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<app::model::Version20250402to20250405>(lastStep.front()));
    // Only the first step drops the keys it does not rename.
    for (const auto& step : handler.getUpgraderChain(270, 20250405))
        EXPECT_EQ(step->getPushUnmappedKeys(), step->getSourceVersion() != 270) << step->getSourceVersion();
}

TEST(UpgradeChain, UpgradedLoadIsAnnouncedOnceWithTheDocument)
{
    model_test::DocumentFixture fixture;
    model_test::SubjectLog upgrades(upgradeSubject);
    loadPreset(*fixture.document, presetFixture("format-310.xml"));
    // One sender means one message, however many steps ran; format 310 runs seven.
    EXPECT_EQ(upgrades.senders, std::vector<MessageDispatcher::SenderPtr>{fixture.document.get()});
    EXPECT_FALSE(upgrades.payloadsValid);

    loadPreset(*fixture.document, presetFixture("format-20250402.xml"));
    EXPECT_EQ(upgrades.senders.size(), 2u);
}

// A format with no chain to the current one is refused before anything
// changes, the stored format named in the message.
TEST(UpgradeChain, FormatsWithoutAChainAreRefused)
{
    // 285 lies between two known formats and 99999999 above the current one. The text abc is no
    // number and is reported as format 0.
    const struct
    {
        QByteArray version;
        const char* message;
    } cases[] = {
        {"285", "There is no converter available for the required outdated preset format 285."},
        {"99999999", "There is no converter available for the required outdated preset format 99999999."},
        {"abc", "There is no converter available for the required outdated preset format 0."},
    };
    model_test::DocumentFixture fixture;
    // A value set beforehand shows whether a refused load has reset or overwritten the model.
    fixture.model().setColumns(3);
    const auto root = fixture.document->root();
    const int steps = fixture.stack->count();
    model_test::SubjectLog upgrades(upgradeSubject);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version.constData());
        QByteArray preset = presetFixture("format-20250402.xml");
        // The quotes limit the replacement to whole quoted values, so the same digits inside a
        // longer text stay as they are.
        preset.replace("\"20250402\"", "\"" + c.version + "\"");
        try {
            loadPreset(*fixture.document, preset);
            // ADD_FAILURE does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(fixture.document->root(), root);
    EXPECT_EQ(fixture.model().columns(), 3);
    EXPECT_EQ(fixture.stack->count(), steps);
    EXPECT_TRUE(upgrades.senders.empty());
}

// Its document map is no flat map of format 270, so its settings are gone.
TEST(UpgradeChain, PresetWithoutVersionIsOfTheOldestFormat)
{
    QDomDocument xml;
    ASSERT_TRUE(xml.setContent(presetFixture("format-20250402.xml")));
    QDomElement document = xml.documentElement();
    // The version is removed in both places, attribute and child element, so that neither can name
    // a format.
    document.removeAttribute("version");
    document.removeChild(document.firstChildElement("version"));
    model_test::DocumentFixture fixture;
    ReportedEvents reported;
    loadPreset(*fixture.document, xml.toByteArray());
    EXPECT_EQ(fixture.model().columns(), 2);
    EXPECT_EQ(reported.lines(), (QStringList{shown(pageScaling), stopping(unknownPlacement)}));
}

// A worker that describes presets holds the warnings of its loads back.
TEST(UpgradeChain, WarningsWaitInTheLoadingThreadsEventContext)
{
    // The courier shares ownership of this list, so the list stays valid even if the dispatcher
    // calls the courier after the test has ended.
    auto delivered = std::make_shared<QStringList>();
    toolbox::error::dispatcher::instance().addCourier(
        [delivered](const toolbox::error::event& e) { delivered->append(QString::fromStdString(e.message())); });

    // Only the letter case of the placement changes, and that is enough to make it unknown. The
    // unchanged preset loads without a report in PresetFormats.
    QByteArray otherCasePlacement = presetFixture("format-20220327.xml");
    otherCasePlacement.replace("\"MinimalSheet\"", "\"minimalsheet\"");
    {
        // Stands in an inner scope because the events held back are delivered once that scope is
        // left.
        ReportedEvents reported;
        model_test::DocumentFixture fixture;
        loadPreset(*fixture.document, otherCasePlacement);
        // The load went on.
        EXPECT_EQ(fixture.model().preprocessorsList()->count(), 1);
        loadPreset(*fixture.document, presetFixture("format-20240221.xml"));
        // Both loads have reported by now, yet nothing may have reached the courier.
        EXPECT_TRUE(delivered->isEmpty());
        EXPECT_EQ(reported.lines(), (QStringList{stopping(unknownPlacement), stopping(negativeTrims)}));
    }
    EXPECT_EQ(delivered->size(), 2);
}

} // namespace

/*
 * Checks how a VersionHandler chooses the steps that lead from a stored version to the current
 * one, and how it runs a map through them. Each NamedStep adds its name to the "trail" entry, so
 * the final text tells which steps ran and in what order. The upgrade() helper returns either that
 * trail or the error text, which lets one table cover successes and failures alike.
 */
#include "toolbox/qt/model/VersionHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using toolbox::qt::model::VersionHandler;
using toolbox::qt::model::VersionUpgrader;
using toolbox::qt::model::VersionUpgraderPtr;

// Carries every key over and appends its own name to "trail".
class NamedStep : public VersionUpgrader
{
public:
    NamedStep(QString name, int from, int to)
        : VersionUpgrader(from, to)
        , m_name(std::move(name))
    {
        // The step has no key table, so without this nothing would be carried over and the trail
        // would be lost between steps.
        setPushUnmappedKeys(true);
    }

    void convertData(const QString& oldKey, const QVariant& value, const QString&, QVariant& result,
                     const QString&) const override
    {
        result = oldKey == QLatin1String("trail") ? QVariant(value.toString() + m_name + ";") : value;
    }

private:
    QString m_name;
};

class TestHandler : public VersionHandler
{
public:
    TestHandler(upgrader_list steps, int current)
        : VersionHandler(std::move(steps))
        , m_current(current)
    {
    }

    // A map without a "version" entry counts as version 0, because toInt() of an invalid variant
    // is 0.
    int storedVersion(const QVariantMap& map) const override { return map.value("version").toInt(); }
    int currentVersion() const override { return m_current; }

private:
    int m_current;
};

VersionUpgraderPtr step(const char* name, int from, int to)
{
    return std::make_shared<NamedStep>(name, from, to);
}

// The trail of an in-place upgrade of a map stored at `from`, or the error text.
QString upgrade(const VersionHandler::upgrader_list& steps, int from, int current)
{
    const TestHandler handler(steps, current);
    QVariantMap map{{"version", from}, {"trail", ""}};
    try {
        handler.upgradeMap(map);
    } catch (const std::runtime_error& e) {
        // The map is changed in place, so a missing chain must be noticed before any step has
        // written to it.
        EXPECT_EQ(map.value("trail").toString(), "") << "a failed upgrade leaves the map as it was";
        return e.what();
    }
    return map.value("trail").toString();
}

QString noConverter(int version)
{
    return QStringLiteral("There is no converter available for the required outdated preset format %1.").arg(version);
}

TEST(VersionHandler, ChainScenarios)
{
    const auto s260_270 = step("260-270", 260, 270);
    const auto s270_280 = step("270-280", 270, 280);
    const auto s280_290 = step("280-290", 280, 290);
    const auto s270_290 = step("270-290", 270, 290);
    const auto a270_290 = step("A", 270, 290);
    const auto b270_290 = step("B", 270, 290);
    const auto s275_290 = step("275-290", 275, 290);

    struct Case
    {
        VersionHandler::upgrader_list steps;
        int from;
        int current;
        QString result;
    };
    // A direct step wins over a longer chain, and of two direct ones the first listed is used,
    // hence "A". The other results fit a chain built back from the target, taking the last listed
    // step that ends there: "B" from 260, and in the fifth case 275-290. As no step ends at 275,
    // that case fails even though 270-280 and 280-290 are both listed.
    const Case cases[] = {
        {{s270_280, s280_290}, 270, 290, "270-280;280-290;"},
        {{s270_280, s280_290, s270_290}, 270, 290, "270-290;"},
        {{s260_270, a270_290, b270_290}, 260, 290, "260-270;B;"},
        {{s260_270, a270_290, b270_290}, 270, 290, "A;"},
        {{s270_280, s280_290, s275_290}, 270, 290, noConverter(270)},
        {{s270_280, s280_290}, 275, 290, noConverter(275)},
        {{s270_280, s280_290}, 300, 290, noConverter(300)},
        {{}, 260, 290, noConverter(260)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(upgrade(c.steps, c.from, c.current), c.result) << c.from << " -> " << c.current;
}

TEST(VersionHandler, CurrentMapIsLeftUntouched)
{
    // No step could reach 290, so building a chain would fail.
    const TestHandler handler({}, 290);
    QVariantMap map{{"version", 290}, {"root", QVariantMap{{"a", 1}}}};
    const QVariantMap before = map;
    handler.upgradeMap(map);
    EXPECT_EQ(map, before);
}

TEST(VersionHandler, ChainOfEqualVersionsWithoutDirectStepIsEmpty)
{
    const TestHandler handler({step("270-280", 270, 280)}, 290);
    EXPECT_TRUE(handler.getUpgraderChain(280, 280).empty());
    // This overload returns a new map filled by the steps. With no step to run it stays empty and
    // is not a copy of the input.
    EXPECT_TRUE(handler.upgradeMap(QVariantMap{{"a", 1}}, 280, 280).isEmpty());
}

TEST(VersionHandler, ChainListsStepsFirstToLast)
{
    const auto first = step("1", 1, 2);
    const auto second = step("2", 2, 3);
    // The steps are handed over in reverse, so the order of the result comes from their versions
    // and not from the list.
    const TestHandler handler({second, first}, 3);
    EXPECT_EQ(handler.getUpgraderChain(1, 3), (VersionHandler::upgrader_list{first, second}));
}

TEST(VersionHandler, StepsThatDoNotGoForwardAreRefused)
{
    // A step must end at a higher version than it starts from. This is checked on construction,
    // before any map is seen, and a null step is refused there too.
    EXPECT_THROW(TestHandler({step("loop", 280, 280)}, 290), std::runtime_error);
    EXPECT_THROW(TestHandler({step("back", 290, 280)}, 290), std::runtime_error);
    EXPECT_THROW(TestHandler({nullptr}, 290), std::runtime_error);
    try {
        // A valid step comes first, to show that later ones are checked as well and that the
        // message names the offending one.
        TestHandler({step("270-280", 270, 280), step("loop", 280, 280)}, 290);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "VersionUpgrader from 280 to 280 does not go forward.");
    }
}

} // namespace

/*
 * Checks the objects that sit between an input field and a property, either of a model store or of
 * a plain QObject. A value travels from the property through the provider, which converts lengths
 * to the unit held by the DataProvidersManager singleton, and a typed value travels back the same
 * way. Tests set that shared unit first when lengths are involved, because values, bounds,
 * precision and step depend on it. The rest covers change signals, undo, stores destroyed before
 * their provider, and refused properties.
 */
#include "toolbox/qt/ui/DataProvider.h"
#include "toolbox/qt/ui/DataProviderQObj.h"
#include "toolbox/qt/ui/DataProvidersManager.h"

#include "tests/support/QStringPrinting.h"
#include "tests/toolbox/qt/model/TestStores.h"
#include "toolbox/error/exception.h"
#include "toolbox/units/multi_unit.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

using toolbox::paper::multi_t;
using toolbox::paper::universal_t;
using toolbox::qt::ui::DataProvider;
using toolbox::qt::ui::DataProviderBase;
using toolbox::qt::ui::DataProviderQObj;
using toolbox::qt::ui::DataProvidersManager;
namespace units = toolbox::physical::units;
using namespace teststores;

namespace {

// "margin" is a universal_t in [0 pt, 72 pt], "size" a multi_t, "count" an int in [1, 10].
struct DataProviders : testing::Test, ModelFixture
{
    // Providers receive this store as a raw pointer, so they do not keep it alive; one test resets
    // it to see what they then return.
    std::shared_ptr<Sheet> sheet = make<Sheet>();

    std::unique_ptr<DataProvider> provide(const QString& key, const QVariantMap& options = {})
    {
        auto provider = std::make_unique<DataProvider>(sheet.get(), key, options);
        // Setup is a separate step after construction, done here so that a test never reads or
        // writes through a half-prepared provider.
        provider->setupTransformer();
        return provider;
    }
};

// The provider's announcements by name, in order.
std::shared_ptr<QStringList> recordSignals(DataProvider& provider)
{
    // The connected lambdas share ownership of the list, so it stays valid for as long as the
    // provider can still emit.
    auto names = std::make_shared<QStringList>();
    QObject::connect(&provider, &DataProvider::minBoundChanged, [names] { names->append("minBound"); });
    QObject::connect(&provider, &DataProvider::maxBoundChanged, [names] { names->append("maxBound"); });
    QObject::connect(&provider, &DataProviderBase::valueChanged, [names] { names->append("value"); });
    QObject::connect(&provider, &DataProviderBase::unitsChanged, [names] { names->append("units"); });
    QObject::connect(&provider, &DataProviderBase::precisionChanged, [names] { names->append("precision"); });
    QObject::connect(&provider, &DataProviderBase::stepChanged, [names] { names->append("step"); });
    return names;
}

// The two properties differ in that level has a NOTIFY signal and silent has none, which decides
// whether a provider accepts them. For a MEMBER property with NOTIFY, moc's generated setter emits
// the signal when the value changes. Because the class is declared in a .cpp file, its meta-object
// code comes from the .moc included at the end.
class Gauge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double level MEMBER m_level NOTIFY levelChanged)
    Q_PROPERTY(int silent MEMBER m_silent)

public:
    double m_level = 0.5;
    int m_silent = 0;

signals:
    void levelChanged();
};

} // namespace

TEST_F(DataProviders, ALengthFollowsTheUsersUnitAnnouncingInOrder)
{
    DataProvidersManager::instance().setCurrentUnits(units::mm);
    // One inch is 25.4 mm and also 72 pt, so the value sits exactly on the upper bound, and both
    // read 25.4.
    sheet->set_dataProperty("margin", QVariant::fromValue(universal_t::fromString("1_in")));
    const auto provider = provide("margin");
    const auto announced = recordSignals(*provider);

    EXPECT_NEAR(provider->getValue().toDouble(), 25.4, 1e-9);
    EXPECT_EQ(provider->getUnits(), "mm");
    EXPECT_EQ(provider->getPrecision(), 2);
    EXPECT_DOUBLE_EQ(provider->getStep(), 1.0);
    EXPECT_NEAR(provider->getMaxBound().toDouble(), 25.4, 1e-4) << "72 pt";
    EXPECT_DOUBLE_EQ(provider->getMinBound().toDouble(), 0.0);

    DataProvidersManager::instance().setCurrentUnits(units::cm);
    // Bounds are announced before the value, so a listener that clamps to its range already has
    // the new range when the value arrives. The exact list also shows that no signal is sent
    // twice.
    EXPECT_EQ(*announced, QStringList({"minBound", "maxBound", "value", "units", "precision", "step"}));
    EXPECT_NEAR(provider->getValue().toDouble(), 2.54, 1e-9);
    EXPECT_NEAR(provider->getMaxBound().toDouble(), 2.54, 1e-5);
    EXPECT_EQ(provider->getUnits(), "cm");
    // Precision and step keep their physical size: 0.001 cm is the same as 0.01 mm, and 0.1 cm is
    // the same as 1 mm.
    EXPECT_EQ(provider->getPrecision(), 3);
    EXPECT_DOUBLE_EQ(provider->getStep(), 0.1);
}

TEST_F(DataProviders, TheSameUnitAgainChangesNothing)
{
    DataProvidersManager& manager = DataProvidersManager::instance();
    QSignalSpy changed(&manager, &DataProvidersManager::systemUnitsChanged);
    // The count below depends on starting from pt: pt to pt is silent, pt to in is announced, and
    // the second in is silent, which makes 1.
    EXPECT_EQ(manager.getCurrentUnits(), units::pt);
    manager.setCurrentUnits(units::pt);
    manager.setCurrentUnits(units::in);
    manager.setCurrentUnits(units::in);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(DataProviders, ATypedNumberBecomesALengthInTheCurrentUnitOnly)
{
    DataProvidersManager::instance().setCurrentUnits(units::pt);
    // Each provider dies at the end of its statement, so the write has to be in the sheet by then.
    // A number and a numeric string are both read in the current unit.
    provide("margin")->setValue(50);
    provide("size")->setValue(QString("300"));

    EXPECT_EQ(sheet->get_dataProperty("margin").value<universal_t>().toString(), "50_pt");
    const multi_t size = sheet->get_dataProperty("size").value<multi_t>();
    EXPECT_EQ(size.unit, units::pt);
    EXPECT_EQ(size.values[units::pt], 300.0L);
    // A multi_t has one slot per unit, and a slot without a figure holds NaN. That needs isnan, as
    // NaN never compares equal.
    EXPECT_TRUE(std::isnan(size.values[units::mm])) << "the 210 mm figure is replaced";
}

TEST_F(DataProviders, OptionsShapeTheFieldAndOnlyLengthsFollowTheUnit)
{
    DataProvidersManager::instance().setCurrentUnits(units::cm);
    // Both fields get the same options. count has no unit and takes them as given, while for
    // margin cm adds one digit and divides the step by ten: precision 0 becomes 1 and step 5
    // becomes 0.5.
    const QVariantMap options{{"precision", 0}, {"step", 5}, {"scale", 100}};
    const auto count = provide("count", options);
    const auto margin = provide("margin", options);

    EXPECT_EQ(count->getUnits(), "??");
    EXPECT_EQ(count->getPrecision(), 0);
    EXPECT_DOUBLE_EQ(count->getStep(), 5.0);
    EXPECT_DOUBLE_EQ(count->getScale(), 100.0);
    EXPECT_EQ(count->getMinBound(), QVariant(1));
    EXPECT_EQ(count->getMaxBound(), QVariant(10));
    EXPECT_EQ(margin->getPrecision(), 1);
    EXPECT_DOUBLE_EQ(margin->getStep(), 0.5);

    const auto announced = recordSignals(*count);
    DataProvidersManager::instance().setCurrentUnits(units::mm);
    EXPECT_TRUE(announced->isEmpty());

    // Text that is not a number gives a step of 0 and does not fall back to a default step.
    EXPECT_DOUBLE_EQ(provide("count", {{"step", "abc"}})->getStep(), 0.0);
}

TEST_F(DataProviders, EveryChangeOfTheValueReachesTheInterface)
{
    const auto provider = provide("count");
    QSignalSpy changed(provider.get(), &DataProviderBase::valueChanged);

    // Three routes change the value, and each is announced once: a write through the provider, a
    // direct write to the sheet, and the undo that takes 8 back to 7.
    provider->setValue(7);
    EXPECT_EQ(sheet->get_count(), 7);
    sheet->set_count(8);
    stack->undo();
    EXPECT_EQ(provider->getValue(), QVariant(7));
    EXPECT_EQ(changed.count(), 3);

    const auto item = provide("child");
    QSignalSpy childChanged(item.get(), &DataProviderBase::valueChanged);
    // A property that holds another store announces the replacement of that store as well.
    sheet->set_dataProperty("child", QVariant::fromValue(DataStorePtr(make<Leaf>())));
    EXPECT_EQ(childChanged.count(), 1);
}

TEST_F(DataProviders, AProviderOutlivesItsStore)
{
    const auto provider = provide("margin");
    sheet.reset();

    EXPECT_EQ(provider->store(), nullptr);
    EXPECT_EQ(provider->getValue(), QVariant(0));
    EXPECT_EQ(provider->getMinBound(), QVariant(0));
    EXPECT_EQ(provider->getMaxBound(), QVariant(1));
    provider->setValue(3);
    EXPECT_EQ(provider->getValue(), QVariant(0));
}

TEST(DataProviderQObj, FollowsAndWritesAPropertyOfAnyObject)
{
    auto gauge = std::make_unique<Gauge>();
    DataProviderQObj provider(gauge.get(), "level");
    provider.setupTransformer();
    QSignalSpy changed(&provider, &DataProviderBase::valueChanged);

    EXPECT_EQ(provider.getValue(), QVariant(0.5));
    EXPECT_EQ(provider.getUnits(), "??");
    provider.setValue(0.75);
    EXPECT_EQ(gauge->m_level, 0.75);
    EXPECT_EQ(changed.count(), 1);

    gauge.reset();
    // getValue() falls back to 0 for a destroyed object, while read() shows the difference by
    // returning an invalid QVariant.
    EXPECT_EQ(provider.getValue(), QVariant(0));
    EXPECT_FALSE(provider.read().isValid());
}

TEST(DataProviderQObj, RefusesMissingPropertiesAndPropertiesWithoutSignal)
{
    Gauge gauge;
    // The constructor is expected to throw, so ADD_FAILURE is reached when it accepts the
    // property. The texts tell the cases apart: "lvel" does not exist, whereas "silent" exists but
    // has no signal to follow.
    const auto expectRefusal = [&gauge](const char* property, const char* text) {
        try {
            DataProviderQObj provider(&gauge, property);
            ADD_FAILURE() << property << " was accepted";
        } catch (const toolbox::error::exception& e) {
            EXPECT_STREQ(e.what(), text);
            EXPECT_FALSE(e.isFatal());
        }
    };
    expectRefusal("lvel", "Wrong property name");
    expectRefusal("silent", "Wrong method name");
}

#include "DataProviderTest.moc"

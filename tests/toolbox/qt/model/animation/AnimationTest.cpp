#include "toolbox/qt/model/animation/Animation.h"
#include "toolbox/qt/model/animation/Interpolation.h"
#include "toolbox/qt/model/animation/Key.h"
#include "toolbox/qt/model/animation/Timeline.h"

#include "tests/support/QStringPrinting.h"
#include "tests/toolbox/qt/model/TestStores.h"
#include "toolbox/error/exception.h"

#include <gtest/gtest.h>

using namespace toolbox::qt::model::animation;
using teststores::ModelFixture;
using teststores::Sheet;

namespace {

// Counts its calls and answers linearly.
class CountingInterpolator : public IKeyInterpolator
{
public:
    std::string name() const override { return "double.counting"; }
    QVariant interpolate(const QVariant& from, const QVariant& to, double fraction) const override
    {
        ++calls;
        return Interpolation::linear(from.toDouble(), to.toDouble(), fraction);
    }
    int typeId() const override { return QMetaType::Double; }

    mutable int calls = 0;
};

void registerAnimationStores()
{
    qRegisterMetaType<unsigned int>("toolbox::qt::model::animation::time_t");
    qRegisterMetaType<Key*>();
    qRegisterMetaType<Animation*>();
    qRegisterMetaType<Timeline*>();
}

// A sheet as the document's root ("count" int 5, "ratio" double 0.5) and a
// timeline over it, with the default interpolators.
struct Animations : testing::Test, ModelFixture
{
    Animations()
    {
        registerAnimationStores();
        if (!Interpolation::instance().findInterpolator(QMetaType::Int, "int.smooth"))
            Interpolation::instance().registerDefaultInterpolations();
        document.setRoot(make<Sheet>());
        stack->clear();
        timeline = std::make_shared<Timeline>(&document);
        document.registerStore(timeline);
    }

    std::shared_ptr<Timeline> timeline;
};

} // namespace

TEST(Interpolation, LinearAndTheSmoothEasingMeetBothEnds)
{
    EXPECT_DOUBLE_EQ(Interpolation::linear(0.0, 100.0, 0.5), 50.0);
    EXPECT_EQ(Interpolation::linear(0, 5, 0.5), 2);
    EXPECT_EQ(Interpolation::linear(0, -5, 0.5), -2);
    EXPECT_DOUBLE_EQ(Interpolation::smooth(0.0, 100.0, 0.0), 0.0);
    EXPECT_NEAR(Interpolation::smooth(0.0, 100.0, 0.5), 70.710678, 1e-5);
    EXPECT_DOUBLE_EQ(Interpolation::smooth(0.0, 100.0, 1.0), 100.0);
    EXPECT_FLOAT_EQ(Interpolation::smooth(10.0f, 20.0f, 1.0), 20.0f);
}

TEST(Interpolation, RegistryFindsByTypeAndNameAndRefusesTakenNames)
{
    Interpolation& registry = Interpolation::instance();
    registry.registerDefaultInterpolations();
    EXPECT_EQ(registry.findInterpolator(QMetaType::Int, "")->name(), "int.smooth");
    EXPECT_EQ(registry.findInterpolator(QMetaType::Float, "float.smooth")->typeId(), QMetaType::Float);
    EXPECT_EQ(registry.findInterpolator(QMetaType::Double, "int.smooth"), nullptr);
    EXPECT_EQ(registry.findInterpolator(QMetaType::QString, ""), nullptr);
    EXPECT_EQ(registry.findInterpolator(QMetaType::Int, "")->interpolate(QString("x"), 10, 1.0), QVariant(10));

    try {
        registry.registerDefaultInterpolations();
        FAIL() << "a taken name was accepted";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "Name int.smooth is already taken for the interpolation function, each interpolator "
                               "must have unique name.");
        EXPECT_FALSE(e.isFatal());
    }
}

TEST_F(Animations, ValuesFollowTheKeysFromTheCurrentValueAtTimeZero)
{
    Animation* ratio = timeline->addAnimation("ratio");
    EXPECT_EQ(ratio->get_interpolator(), "double.smooth");
    EXPECT_EQ(ratio->variantForTime(50), QVariant(0.5));

    ratio->addKeyVariant(200, 3.0);
    ratio->addKeyVariant(100, 1.5);
    EXPECT_EQ(stack->count(), 1) << "only adding the animation is an undo step";

    // Before the first key: from the current 0.5 at 0 towards 1.5 at 100.
    EXPECT_NEAR(ratio->variantForTime(50).toDouble(), Interpolation::smooth(0.5, 1.5, 0.5), 1e-12);
    EXPECT_DOUBLE_EQ(ratio->variantForTime(100).toDouble(), 1.5);
    EXPECT_NEAR(ratio->variantForTime(150).toDouble(), Interpolation::smooth(1.5, 3.0, 0.5), 1e-12);
    EXPECT_DOUBLE_EQ(ratio->variantForTime(200).toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(ratio->variantForTime(5000).toDouble(), 3.0);

    EXPECT_TRUE(ratio->removeKey(100));
    EXPECT_FALSE(ratio->removeKey(100));
    EXPECT_NEAR(ratio->variantForTime(100).toDouble(), Interpolation::smooth(0.5, 3.0, 0.5), 1e-12);
}

TEST_F(Animations, EqualNeighboursSkipTheInterpolator)
{
    auto counting = std::make_shared<CountingInterpolator>();
    Animation* ratio = timeline->addAnimation("ratio");
    ratio->setInterpolationFunction(counting);
    EXPECT_EQ(ratio->get_interpolator(), "double.counting");
    ratio->addKeyVariant(10, 2.0);
    ratio->addKeyVariant(20, 2.0);

    EXPECT_EQ(ratio->variantForTime(15), QVariant(2.0));
    EXPECT_EQ(counting->calls, 0);
    EXPECT_DOUBLE_EQ(ratio->variantForTime(5).toDouble(), 1.25);
    EXPECT_EQ(counting->calls, 1);
}

TEST_F(Animations, KeysEditedInPlaceStayInTimeOrder)
{
    Animation* count = timeline->addAnimation("count");
    count->addKeyVariant(10, 7);
    count->addKeyVariant(20, 9);
    auto first = std::dynamic_pointer_cast<Key>(count->at(0));
    first->set_time(30);

    EXPECT_EQ(count->variantForTime(20), QVariant(9));
    EXPECT_EQ(count->variantForTime(30), QVariant(7));
}

TEST_F(Animations, UnknownInterpolatorNameFailsWhenNeeded)
{
    Animation* ratio = timeline->addAnimation("ratio");
    ratio->set_interpolator("double.bouncy");
    ratio->addKeyVariant(10, 2.0);
    try {
        ratio->variantForTime(5);
        FAIL() << "an unknown interpolator was used";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "Failed to find interpolator named double.bouncy while loading Animation object.");
    }
}

TEST_F(Animations, OneAnimationPerPathAndNoneForTypesWithoutInterpolator)
{
    Animation* first = timeline->addAnimation("count");
    EXPECT_EQ(timeline->addAnimation("count"), first);
    EXPECT_EQ(timeline->animationForKey("count"), first);
    EXPECT_EQ(timeline->animationForKey("ratio"), nullptr);
    EXPECT_EQ(timeline->count(), 1);

    try {
        timeline->addAnimation("name");
        FAIL() << "a text value was animated";
    } catch (const toolbox::error::exception& e) {
        EXPECT_STREQ(e.what(), "Can not find interpolator for type presented by path name");
    }
    EXPECT_EQ(timeline->count(), 1);
}

TEST_F(Animations, SnapshotIsOneCopyBroughtToEachTimeLeavingTheDocumentAlone)
{
    Animation* count = timeline->addAnimation("count");
    count->addKeyVariant(100, 9);

    const auto atEnd = timeline->documentSnapshotAtTime(100);
    EXPECT_NE(atEnd.get(), &document);
    EXPECT_EQ(atEnd->root()->get_dataProperty("count"), QVariant(9));
    EXPECT_EQ(document.root()->get_dataProperty("count"), QVariant(5));

    // The document changes: the snapshot is copied again before the next time is applied.
    document.root()->set_dataProperty("ratio", 2.0);
    const auto atStart = timeline->documentSnapshotAtTime(0);
    EXPECT_EQ(atStart, atEnd);
    EXPECT_EQ(atStart->root()->get_dataProperty("count"), QVariant(5));
    EXPECT_EQ(atStart->root()->get_dataProperty("ratio"), QVariant(2.0));
}

/*
 * Checks the sizes and page counts that resizing, information and shuffle items hold for display.
 * Tests write them through setSizes, setPages or setPageCount, count the announcements with a
 * QSignalSpy and read the figures back in points. Sizes are compared with a tolerance, so the
 * inputs are placed just inside or just outside it, and one real difference replaces the whole set
 * with a single signal. These values stay out of both the undo stack and the serialized data.
 */
#include "tests/app/model/preprocessors/PreprocessorFixture.h"

#include "app/model/universalLength.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

namespace {

using namespace app::model;
using preprocessortests::PreprocessorFixture;
using Size = pdf::SizeTemplate<double>;
namespace units = toolbox::paper::units;

// The gap between 1.0 and the next double, 2 to the power of -52.
constexpr double epsilon = std::numeric_limits<double>::epsilon();
// NaN is unequal to everything, itself included, so a comparison can never find it unchanged.
const double nan = std::numeric_limits<double>::quiet_NaN();

toolbox::paper::universal_t points(double figure)
{
    return universalLength(units::pt, figure);
}

class DisplayFigures : public PreprocessorFixture
{ };

TEST_F(DisplayFigures, NewItemsShowZeroPoints)
{
    const auto scale = make<PageScaleParameters>();
    // The unit is checked apart from the figure, because zero has the same figure in every length
    // unit.
    EXPECT_EQ(scale->inputWidth().unit, units::pt);
    EXPECT_EQ(scale->inputWidth().get(units::pt), 0.0L);
    EXPECT_EQ(scale->outputHeight(), points(0));

    const auto info = make<InformationParameters>();
    EXPECT_EQ(info->pages(), 0);
    EXPECT_EQ(info->trimWidth().unit, units::pt);
    EXPECT_EQ(info->trimWidth().get(units::pt), 0.0L);
    EXPECT_EQ(info->property("pages").toInt(), 0);

    EXPECT_EQ(make<ShuffleParameters>()->pageCount(), 0);
}

// One step up to the next double: always within the tolerance.
double nudged(double figure)
{
    // For 612 the step is 2 to the power of -43, about 1.14e-13, while epsilon times 612 is about
    // 1.36e-13, so a tolerance that grows with the figure covers it.
    return std::nextafter(figure, std::numeric_limits<double>::infinity());
}

TEST_F(DisplayFigures, ResizingSizesChangeOnlyBeyondRoundingNoise)
{
    const auto crop = make<CenterAndCropParameters>();
    QSignalSpy labels(crop.get(), &BaseResizingPreprocessorParameters::labelsChanged);

    // All four figures change from zero, yet one call gives one signal.
    crop->setSizes({612, 792}, {595.28, 841.89});
    EXPECT_EQ(labels.count(), 1);
    EXPECT_EQ(crop->inputWidth(), points(612));
    EXPECT_EQ(crop->outputHeight(), points(841.89));

    crop->setSizes({nudged(612), nudged(792)}, {nudged(595.28), nudged(841.89)});
    EXPECT_EQ(labels.count(), 1);
    EXPECT_EQ(crop->inputWidth(), points(612));

    // Below 1 the tolerance is an absolute epsilon, its bound included.
    crop->setSizes({0.5, 0}, {0, 0});
    EXPECT_EQ(labels.count(), 2);
    // Each figure differs from the stored one by epsilon or not at all, in either direction, so
    // nothing is stored and the next call still compares with 0.5 and 0.
    crop->setSizes({0.5 + epsilon, epsilon}, {-epsilon, 0});
    EXPECT_EQ(labels.count(), 2);
    // Twice epsilon in one figure is past the bound and enough to announce.
    crop->setSizes({0.5, 0}, {0, 2 * epsilon});
    EXPECT_EQ(labels.count(), 3);

    // A change in the output height alone stores all four figures.
    crop->setSizes({612, 792}, {595.28, 841.89});
    // The previous call made the count 4. Here 841.89 to 841.9 is a real change, and the input
    // width, which alone would be ignored as noise, is stored along with it.
    crop->setSizes({nudged(612), 792}, {595.28, 841.9});
    EXPECT_EQ(labels.count(), 5);
    EXPECT_EQ(crop->inputWidth(), points(nudged(612)));
    EXPECT_EQ(crop->outputHeight(), points(841.9));
}

TEST_F(DisplayFigures, ANaNFigureAlwaysCountsAsAChange)
{
    const auto scale = make<PageScaleParameters>();
    QSignalSpy labels(scale.get(), &BaseResizingPreprocessorParameters::labelsChanged);
    scale->setSizes({nan, 0}, {0, 0});
    // The same arguments again still announce, since NaN does not equal the stored NaN.
    scale->setSizes({nan, 0}, {0, 0});
    EXPECT_EQ(labels.count(), 2);

    const auto info = make<InformationParameters>();
    QSignalSpy infoLabels(info.get(), &InformationParameters::labelsChanged);
    // NaN in the last of the six figures is enough, so that one takes part in the comparison too.
    info->setSizes({0, 0}, {0, 0}, {0, nan});
    info->setSizes({0, 0}, {0, 0}, {0, nan});
    EXPECT_EQ(infoLabels.count(), 2);
}

TEST_F(DisplayFigures, InformationSizesArriveTrimBleedCropAndAreStoredTogether)
{
    const auto info = make<InformationParameters>();
    QSignalSpy labels(info.get(), &InformationParameters::labelsChanged);

    info->setSizes({100, 200}, {110, 210}, {120, 220});
    EXPECT_EQ(labels.count(), 1);
    // Distinct values for each box and direction would expose swapped arguments.
    EXPECT_EQ(info->trimWidth(), points(100));
    EXPECT_EQ(info->trimHeight(), points(200));
    EXPECT_EQ(info->bleedWidth(), points(110));
    EXPECT_EQ(info->bleedHeight(), points(210));
    EXPECT_EQ(info->cropWidth(), points(120));
    EXPECT_EQ(info->cropHeight(), points(220));
    EXPECT_EQ(info->property("cropHeight").value<toolbox::paper::universal_t>(), points(220));

    // One nudge in each of the three boxes stays within the tolerance, so no signal follows.
    info->setSizes({nudged(100), 200}, {110, nudged(210)}, {120, nudged(220)});
    EXPECT_EQ(labels.count(), 1);

    info->setSizes({100, 200}, {110, 210}, {121, 220});
    EXPECT_EQ(labels.count(), 2);
    EXPECT_EQ(info->cropWidth(), points(121));
}

TEST_F(DisplayFigures, PageCountsAnnounceOnlyNewValues)
{
    const auto info = make<InformationParameters>();
    QSignalSpy labels(info.get(), &InformationParameters::labelsChanged);
    // Zero is the initial value, so writing it is no change.
    info->setPages(0);
    EXPECT_EQ(labels.count(), 0);
    info->setPages(12);
    info->setPages(12);
    EXPECT_EQ(labels.count(), 1);
    EXPECT_EQ(info->pages(), 12);

    const auto shuffle = make<ShuffleParameters>();
    QSignalSpy pageCount(shuffle.get(), &ShuffleParameters::pageCountChanged);
    shuffle->setPageCount(0);
    EXPECT_EQ(pageCount.count(), 0);
    shuffle->setPageCount(8);
    shuffle->setPageCount(8);
    EXPECT_EQ(pageCount.count(), 1);
    EXPECT_EQ(shuffle->property("pageCount").toInt(), 8);
}

TEST_F(DisplayFigures, RunOutcomesAreNeitherStoredNorUndone)
{
    const auto shuffle = make<ShuffleParameters>();
    shuffle->setPageCount(8);
    shuffle->setIssues({QStringLiteral("bad rules")}, true);
    // Neither call goes through the undo stack, so the user cannot step back through them.
    EXPECT_EQ(stack->count(), 0);
    EXPECT_FALSE(shuffle->serialize().contains(QStringLiteral("pageCount")));

    const auto rebuilt = make<ShuffleParameters>();
    // The new item starts from the serialized map alone; the count of 8, the issue text and the
    // error flag are absent from it.
    rebuilt->deserialize(shuffle->serialize(), true);
    EXPECT_EQ(rebuilt->pageCount(), 0);
    EXPECT_TRUE(rebuilt->issues().isEmpty());
    EXPECT_FALSE(rebuilt->hasErrors());
}

} // namespace

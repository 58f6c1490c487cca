/*
 * Tests the sizes chosen for previews and the life of one picture held in memory. A PhaseImage
 * starts at full size, can be compressed to a thumbnail and a JPEG, and is decoded back by
 * restore; a request may also scale it down and settles whether it still counts as current. Times
 * are passed in, so no test has to wait.
 */
#include "PDF/Preview/PhaseImage.h"
#include "PDF/Preview/Preview.h"

#include <QColor>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using pdf::PhaseImage;
using std::chrono::milliseconds;

const PhaseImage::TimePoint start;

// A picture with something to encode: a white field with a red block.
QImage drawing(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::white);
    // The unnamed painter is destroyed at the end of the statement, so it has finished with the
    // image before that is returned.
    QPainter(&image).fillRect(width / 4, height / 4, width / 2, height / 2, Qt::red);
    return image;
}

TEST(PreviewSizes, TheLongerSideRisesToTheNextStepAndTheOtherKeepsTheAspect)
{
    const std::vector<std::uint64_t> steps{256, 768, 1536, 2560, 3840};
    struct Case
    {
        std::int64_t width, height;
        QSize stepped;
    };
    // 600 x 300 rises to 768, and 300 * 768 / 600 gives 384. A side already on a step goes to the
    // next, 768 to 1536; one past the last step comes down to 3840. The other side is rounded: 354
    // * 768 / 500 = 543.7 becomes 544.
    for (const Case& c : {Case{600, 300, {768, 384}}, Case{300, 600, {384, 768}}, Case{768, 100, {1536, 200}},
                          Case{5000, 3000, {3840, 2304}}, Case{500, 354, {768, 544}}, Case{1000, 707, {1536, 1086}},
                          Case{100, 100, {256, 256}}})
        EXPECT_EQ(pdf::sizeOnStep(c.width, c.height, steps), c.stepped) << c.width << " x " << c.height;
}

TEST(PreviewSizes, OneRestoreWorkerForEveryFourCoresAndAtLeastOne)
{
    // The cores are divided by 4 and rounded down, so 7 gives 1; the 0 this yields for a single
    // core is raised to 1.
    EXPECT_EQ(pdf::restoreWorkersFor(1), 1);
    EXPECT_EQ(pdf::restoreWorkersFor(7), 1);
    EXPECT_EQ(pdf::restoreWorkersFor(8), 2);
    EXPECT_EQ(pdf::restoreWorkersFor(16), 4);
}

TEST(PhaseImage, AClearlyLargerPictureIsScaledDownOnlyWhenItHasAJpegToReturnTo)
{
    PhaseImage plain(0, drawing(1536, 1086), start);
    plain.adjustToRequest(0, {768, 544}, 0.5, start);
    EXPECT_TRUE(plain.isCurrent());
    EXPECT_EQ(plain.image().first.size(), QSize(1536, 1086));

    PhaseImage kept(0, drawing(1536, 1086), start);
    // Compressing and restoring leaves a full-size picture with a JPEG beside it, which the plain
    // one above lacks.
    kept.compress(512);
    kept.restore(start);
    // 1536 is about 1.4 times 1100 and stays as it is at a tolerance of 0.5; against 768 it is
    // twice as wide and gets scaled.
    kept.adjustToRequest(0, {1100, 778}, 0.5, start);
    EXPECT_EQ(kept.image().first.size(), QSize(1536, 1086)) << "within the tolerance";
    kept.adjustToRequest(0, {768, 544}, 0.5, start);
    EXPECT_TRUE(kept.isCurrent());
    EXPECT_EQ(kept.fullSize(), QSize(1536, 1086));
    const auto [image, thumbnail] = kept.image();
    EXPECT_EQ(image.size(), QSize(768, 544));
    EXPECT_FALSE(thumbnail);
    EXPECT_TRUE(kept.isReduced());
}

TEST(PhaseImage, IsCurrentForItsGenerationUpToOnePixelWiderThanRendered)
{
    PhaseImage picture(3, drawing(256, 181), start);
    struct Case
    {
        std::int32_t generation;
        int width;
        bool current;
    };
    for (const Case& c : {Case{3, 257, true}, Case{3, 258, false}, Case{2, 256, false}, Case{4, 100, false}}) {
        // The width serves as the time too, so lastUse is seen to move even when the picture is
        // not current.
        picture.adjustToRequest(c.generation, {c.width, 100}, 0.5, start + milliseconds(c.width));
        EXPECT_EQ(picture.isCurrent(), c.current) << c.generation << ", " << c.width;
        EXPECT_EQ(picture.lastUse(), start + milliseconds(c.width));
    }
}

TEST(PhaseImage, CompressionKeepsAJpegAndAThumbnailTheRestoreDecodes)
{
    PhaseImage picture(0, drawing(2560, 1810), start);
    EXPECT_TRUE(picture.dueForCompression(512, 30000, start)) << "larger than a thumbnail";
    picture.compress(512);
    const auto [thumbnail, isThumbnail] = picture.image();
    EXPECT_EQ(thumbnail.size(), QSize(512, 362));
    EXPECT_TRUE(isThumbnail);
    EXPECT_FALSE(picture.dueForCompression(512, 0, start)) << "reduced already";
    const PhaseImage::Bytes held = picture.bytes();
    EXPECT_EQ(held.full, 0);
    EXPECT_EQ(held.reduced, thumbnail.sizeInBytes());
    EXPECT_GT(held.jpeg, 0);

    picture.restore(start + milliseconds(5));
    const QImage restored = picture.image().first;
    EXPECT_EQ(restored.size(), QSize(2560, 1810));
    EXPECT_EQ(picture.lastUse(), start + milliseconds(5));
    // JPEG keeps the colours to within a step or two.
    const QColor middle = restored.pixelColor(1280, 905);
    EXPECT_TRUE(middle.red() > 245 && middle.green() < 10 && middle.blue() < 10) << middle.name().toStdString();
    EXPECT_GT(restored.pixelColor(10, 10).lightness(), 245);

    // A tall small picture is held at the thumbnail's height, enlarged; 0 holds nothing.
    PhaseImage small(0, drawing(181, 256), start);
    // No larger than a thumbnail, so unlike the big picture it becomes due only after the full
    // 30000 ms without use.
    EXPECT_FALSE(small.dueForCompression(512, 30000, start + milliseconds(29999)));
    EXPECT_TRUE(small.dueForCompression(512, 30000, start + milliseconds(30000)));
    small.compress(512);
    EXPECT_EQ(small.image().first.size(), QSize(362, 512));
    small.compress(0);
    EXPECT_TRUE(small.image().first.isNull());
}

TEST(PhaseImage, QtReadsAndWritesJpeg)
{
    // Qt handles JPEG through an image plugin; without one, compress and restore would have no
    // format to work with.
    EXPECT_TRUE(QImageWriter::supportedImageFormats().contains("jpeg"));
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("jpeg"));
}

} // namespace

/*
 * Traces how a placement request turns into what the engine receives. addPage works out a matrix
 * and a clip from the target, source box, turn and flip, while addImage reduces a mark to one
 * stretched placement or a run of tiles that then take the same path. RecordingOStream keeps the
 * finished matrices and clips, and PlacementRecorder keeps the page placements before that step.
 * Most matrix checks map known corners and compare where they land.
 */
#include "tests/PDF/Objects/FakeEngine.h"

#include "PDF/Objects/PageBoxes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pdf;
using pdf::test::FakeDocument;
using pdf::test::fakePage;
using pdf::test::PlacementRecorder;
using pdf::test::RecordingOStream;

namespace {

using Rect = RectTemplate<double>;
using Point = PointTemplate<double>;

// The tolerance absorbs floating-point rounding in the matrices.
void expectNear(const Point& actual, const Point& expected, const char* what = "")
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

void expectNear(const Rect& actual, const Rect& expected, const std::string& what = "")
{
    EXPECT_NEAR(actual.x0, expected.x0, 1e-9) << what;
    EXPECT_NEAR(actual.y0, expected.y0, 1e-9) << what;
    EXPECT_NEAR(actual.x1, expected.x1, 1e-9) << what;
    EXPECT_NEAR(actual.y1, expected.y1, 1e-9) << what;
}

} // namespace

TEST(PDFOStreamBaseAddPage, PlacesTheSourceBoxOntoTheTargetWithAClip)
{
    // The crop box is 500 by 700 and the target 250 by 350, so the scale is 0.5 both ways. The box
    // starts away from the origin, so a matrix without the right shift would miss the target's
    // corner.
    FakeDocument document({fakePage({10, 20, 610, 820}).with(ePageBoxType::CropBox, {60, 70, 560, 770})});
    RecordingOStream stream;
    const Rect target{100, 50, 350, 400};
    stream.addPage({document.getPage(0), target, {60, 70, 560, 770}});
    ASSERT_EQ(stream.freeform.size(), 1u);
    const OStreamPageParamsEx& placed = stream.freeform.front();
    EXPECT_EQ(placed.page, document.getPage(0));
    expectNear(placed.matrix.map({60, 70}), {100, 50});
    expectNear(placed.matrix.map({560, 770}), {350, 400});
    // The clip is the target's outline from the lower-left corner up and around. The comparison is
    // exact, so the order of the corners matters.
    EXPECT_EQ(placed.clip, (std::vector<Point>{{100, 50}, {100, 400}, {350, 400}, {350, 50}}));
}

TEST(PDFOStreamBaseAddPage, HorizontalFlipMirrorsAboutTheSourceCentre)
{
    const Rect media{0, 0, 595.3, 841.9};
    FakeDocument document({fakePage(media)});
    RecordingOStream stream;
    stream.addPage({document.getPage(0), media, media, eRotation::Rotation0, eFlip::Horizontal});
    const Transform2D& matrix = stream.freeform.at(0).matrix;
    expectNear(matrix.map({0, 0}), {595.3, 0});
    expectNear(matrix.map({595.3, 841.9}), {0, 841.9});
    // The mirror axis is at half the width, 595.3 / 2 = 297.65, so a point on it stays put.
    expectNear(matrix.map({297.65, 100}), {297.65, 100});
    expectNear(matrix.mapBounds(media), media);
}

TEST(PDFOStreamBaseAddPage, RotatedPageFillsAWideTargetExactly)
{
    FakeDocument document({fakePage({0, 0, 600, 800}, eRotation::Rotation90)});
    RecordingOStream stream;
    const IPDFPagePtr page = document.getPage(0);
    const Rect target{0, 0, 400, 200};
    // The source box is given as shown, 800 by 600, while the matrix works on the page's own 600
    // by 800.
    stream.addPage({page, target, rotatedPageBox(*page, ePageBoxType::MediaBox)});
    const Transform2D& matrix = stream.freeform.at(0).matrix;
    expectNear(matrix.mapBounds({0, 0, 600, 800}), target);
    // Shown clockwise: the page's upper-left corner is the upper-right one on the sheet.
    expectNear(matrix.map({0, 800}), {400, 200});
    // 800 points of shown width onto 400, 600 of shown height onto 200.
    EXPECT_NEAR(std::hypot(matrix.a, matrix.b), 200.0 / 600.0, 1e-12);
    // (a, b) is where a unit step along the page's own x goes, and the quarter turn lays that
    // along the sheet's height. (c, d) is the same for y, along the width. The two scales differ
    // because the target has other proportions.
    EXPECT_NEAR(std::hypot(matrix.c, matrix.d), 400.0 / 800.0, 1e-12);
}

TEST(PDFOStreamBaseAddPage, EveryTurnAndFlipFillsTheTarget)
{
    const Rect media{10, 20, 610, 820};
    // The left inset is 30 and the right one 50, so insets carried to the wrong side would move
    // the result off the target.
    const Rect crop{40, 60, 560, 780};
    const Rect target{100, 200, 500, 350};
    for (const eRotation pageRotation :
         {eRotation::Rotation0, eRotation::Rotation90, eRotation::Rotation180, eRotation::Rotation270}) {
        FakeDocument document({fakePage(media, pageRotation).with(ePageBoxType::CropBox, crop)});
        const IPDFPagePtr page = document.getPage(0);
        // Negative turns have to work like their positive forms. 45 is no quarter turn, yet the
        // page must still fill the target exactly.
        for (const int turn : {0, 90, 180, 270, -90, -180, -270, 45}) {
            for (const eFlip flip : {eFlip::None, eFlip::Horizontal, eFlip::Vertical, eFlip::Both}) {
                RecordingOStream stream;
                stream.addPage(
                    {page, target, rotatedPageBox(*page, ePageBoxType::CropBox), static_cast<eRotation>(turn), flip});
                const std::string what = "page " + std::to_string(int(pageRotation)) + " turn " + std::to_string(turn) +
                                         " flip " + std::to_string(int(flip));
                // Bounds show only that the target is filled, not which way up the page is; the
                // tests that follow single corners settle that.
                expectNear(stream.freeform.at(0).matrix.mapBounds(crop), target, what);
            }
        }
    }
}

TEST(PDFOStreamBaseAddPage, ExtraTurnsAndTheirNegativeForms)
{
    // The page is 100 by 200 and the target 200 by 100, so a quarter turn fits at scale 1 and
    // corners land on whole numbers.
    FakeDocument document({fakePage({0, 0, 100, 200})});
    const IPDFPagePtr page = document.getPage(0);
    const auto matrixFor = [&](int turn) {
        RecordingOStream stream;
        stream.addPage({page, {0, 0, 200, 100}, {0, 0, 100, 200}, static_cast<eRotation>(turn)});
        return stream.freeform.at(0).matrix;
    };
    // A quarter turn clockwise brings the page's upper-left corner to the upper right.
    expectNear(matrixFor(90).map({0, 200}), {200, 100});
    expectNear(matrixFor(-270).map({0, 200}), {200, 100});
    // Three quarter turns clockwise equal one counter-clockwise, which brings the upper-left
    // corner to the lower left.
    expectNear(matrixFor(270).map({0, 200}), {0, 0});
    expectNear(matrixFor(-90).map({0, 200}), {0, 0});
}

TEST(PDFOStreamBaseAddPage, SourceBoxWithoutExtentIsSkipped)
{
    FakeDocument document({fakePage({0, 0, 100, 100})});
    RecordingOStream stream;
    testing::internal::CaptureStdout();
    // A box with no width, then one with no height: neither has a finite scale onto the target.
    // Both are skipped with a message on standard output and without an exception.
    stream.addPage({document.getPage(0), {0, 0, 50, 50}, {10, 10, 10, 90}});
    stream.addPage({document.getPage(0), {0, 0, 50, 50}, {10, 10, 90, 10}});
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(stream.freeform.empty());
    EXPECT_NE(output.find("not placed"), std::string::npos) << output;
}

namespace {

// One placed tile, reduced to what varies along a run. The lower left and top of the source box
// are compared in tiles() instead.
struct Piece
{
    Rect target;
    // Right edge of the part of the mark that is shown; below the trim box's own edge when the
    // piece is cut.
    double sourceX1;
};

// Tiles a 10 by 5 mark over the target and returns the pieces in the order they were placed. An
// empty result means that nothing was placed. The vertical flip is there to see that it reaches
// each piece unchanged.
std::vector<Piece> tiles(eRotation rotation, const Rect& target, const Rect& markTrim = {0, 0, 10, 5})
{
    FakeDocument document({fakePage({0, 0, 10, 5}).with(ePageBoxType::TrimBox, markTrim)});
    PlacementRecorder stream;
    stream.addImage({document.getPage(0), target, rotation, eFlip::Vertical, true});
    std::vector<Piece> pieces;
    for (const OStreamPageParams& placed : stream.placed) {
        EXPECT_EQ(placed.rotation, rotation);
        EXPECT_EQ(placed.flip, eFlip::Vertical);
        // A cut shortens the source only at its right edge, so these sides keep the trim box's
        // values.
        EXPECT_EQ(placed.sourceBox.x0, markTrim.x0);
        EXPECT_EQ(placed.sourceBox.y1, markTrim.y1);
        pieces.push_back({placed.target, placed.sourceBox.x1});
    }
    return pieces;
}

void expectPieces(const std::vector<Piece>& actual, const std::vector<Piece>& expected, const char* what)
{
    // A fatal check, so that the loop below never indexes past the end of the shorter list.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        expectNear(actual[i].target, expected[i].target, what);
        EXPECT_NEAR(actual[i].sourceX1, expected[i].sourceX1, 1e-9) << what << " piece " << i;
    }
}

} // namespace

TEST(PDFOStreamBaseAddImage, TiledMarksRunAlongTheTarget)
{
    // The mark is as high as the target, so tiles are 10 long: two whole ones fill 20 of 25 and
    // the third shows half the mark.
    expectPieces(tiles(eRotation::Rotation0, {0, 0, 25, 5}),
                 {{{0, 0, 10, 5}, 10}, {{10, 0, 20, 5}, 10}, {{20, 0, 25, 5}, 5}}, "along x");
    // The target is twice the mark's height, so a tile is 20 long and fills the target exactly. No
    // empty piece may follow it.
    expectPieces(tiles(eRotation::Rotation180, {100, 0, 120, 10}), {{{100, 0, 120, 10}, 10}},
                 "scaled up to the target height");
    expectPieces(tiles(eRotation::Rotation270, {0, 0, 5, 25}),
                 {{{0, 0, 5, 10}, 10}, {{0, 10, 5, 20}, 10}, {{0, 20, 5, 25}, 5}}, "270 from the bottom up");
    // Tiling starts at the top, so the cut piece ends up at the bottom, between 0 and 5.
    expectPieces(tiles(eRotation::Rotation90, {0, 0, 5, 25}),
                 {{{0, 15, 5, 25}, 10}, {{0, 5, 5, 15}, 10}, {{0, 0, 5, 5}, 5}}, "90 from the top down");
}

TEST(PDFOStreamBaseAddImage, CutPieceShowsTheBeginningOfAScaledMark)
{
    // Scale 2: a tile is 20 long, the last one 6, showing 3 points of the mark.
    expectPieces(tiles(eRotation::Rotation0, {0, 0, 26, 10}), {{{0, 0, 20, 10}, 10}, {{20, 0, 26, 10}, 3}}, "scaled");
}

TEST(PDFOStreamBaseAddImage, NothingToTile)
{
    // Targets with no length along the run, and one with its edges reversed, give no pieces.
    EXPECT_TRUE(tiles(eRotation::Rotation0, {5, 0, 5, 5}).empty());
    EXPECT_TRUE(tiles(eRotation::Rotation180, {5, 0, 4, 5}).empty());
    EXPECT_TRUE(tiles(eRotation::Rotation90, {0, 5, 5, 5}).empty());
    EXPECT_TRUE(tiles(eRotation::Rotation270, {0, 5, 5, 5}).empty());

    testing::internal::CaptureStdout();
    // The tile length is the mark's width times target height over mark height. A mark without
    // width, a mark without height and a target without height each leave no usable length.
    EXPECT_TRUE(tiles(eRotation::Rotation0, {0, 0, 25, 5}, {3, 0, 3, 5}).empty());
    EXPECT_TRUE(tiles(eRotation::Rotation0, {0, 0, 25, 5}, {0, 2, 10, 2}).empty());
    EXPECT_TRUE(tiles(eRotation::Rotation0, {0, 0, 25, 0}).empty());
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("not tiled"), std::string::npos) << output;
}

TEST(PDFOStreamBaseAddImage, TilesShorterThanAPointAreRefused)
{
    testing::internal::CaptureStdout();
    // A hairline mark along a long edge would give half a million tiles.
    EXPECT_TRUE(tiles(eRotation::Rotation0, {0, 0, 1000, 10}, {0, 0, 0.001, 5}).empty());
    // For a vertical run the target's width sets the scale, so 10 over 5 again gives tiles of
    // 0.002.
    EXPECT_TRUE(tiles(eRotation::Rotation90, {0, 0, 10, 1000}, {0, 0, 0.001, 5}).empty());
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("WARNING:     Mark page 0 not tiled: its tiles would be 0.002 points long"),
              std::string::npos)
        << output;
    // A tile of a point still tiles, and so does a single short tile.
    EXPECT_EQ(tiles(eRotation::Rotation0, {0, 0, 1000, 5}, {0, 0, 1, 5}).size(), 1000u);
    // The limit applies to the whole tile, here 1 point, and not to the piece of 0.5 that the
    // target leaves of it.
    EXPECT_EQ(tiles(eRotation::Rotation0, {0, 0, 0.5, 5}, {0, 0, 1, 5}).size(), 1u);
}

TEST(PDFOStreamBase, PlacementWithoutAPageIsRefused)
{
    RecordingOStream stream;
    const Rect target{0, 0, 10, 10};
    // A null page is an error by the caller and throws, unlike an empty box, which is only
    // reported and skipped.
    EXPECT_THROW(stream.addPage({nullptr, target, target}), std::invalid_argument);
    try {
        stream.addImage({nullptr, target, eRotation::Rotation0, eFlip::None, true});
        FAIL() << "no exception";
    } catch (const std::invalid_argument& refused) {
        EXPECT_STREQ(refused.what(), "Calling OStream::addImage() without a page to place.");
    }
    EXPECT_TRUE(stream.freeform.empty());
}

TEST(PDFOStreamBaseAddImage, StretchedMarkUsesItsShownTrimBox)
{
    FakeDocument document({fakePage({0, 0, 10, 5}, eRotation::Rotation90).with(ePageBoxType::TrimBox, {1, 1, 9, 4})});
    const IPDFPagePtr mark = document.getPage(0);
    PlacementRecorder stream;
    stream.addImage({mark, {0, 0, 30, 40}, eRotation::Rotation180, eFlip::Horizontal, false});
    ASSERT_EQ(stream.placed.size(), 1u);
    // The trim box is taken as the page is shown: turned by 90, {1, 1, 9, 4} on the 10 by 5 page
    // becomes {1, 1, 4, 9}. Without tiling that whole box is stretched over the target, whatever
    // its proportions.
    EXPECT_EQ(stream.placed[0].sourceBox, rotatedPageBox(*mark, ePageBoxType::TrimBox));
    EXPECT_EQ(stream.placed[0].target, Rect(0, 0, 30, 40));
    EXPECT_EQ(stream.placed[0].rotation, eRotation::Rotation180);
    EXPECT_EQ(stream.placed[0].flip, eFlip::Horizontal);
}

TEST(PDFOStreamBaseAddImage, TilesReachTheEngineAsFreeformPlacements)
{
    FakeDocument document({fakePage({0, 0, 10, 5})});
    RecordingOStream stream;
    // This recorder lets tiles run on through the matrix step, so the cut has to show in the final
    // matrix and clip.
    stream.addImage({document.getPage(0), {0, 0, 25, 5}, eRotation::Rotation0, eFlip::None, true});
    ASSERT_EQ(stream.freeform.size(), 3u);
    // The last piece shows the first half of the mark at scale 1.
    const Transform2D& last = stream.freeform[2].matrix;
    expectNear(last.map({0, 0}), {20, 0});
    expectNear(last.map({5, 5}), {25, 5});
    EXPECT_EQ(stream.freeform[2].clip, (std::vector<Point>{{20, 0}, {20, 5}, {25, 5}, {25, 0}}));
}

/*
 * Pins the arithmetic of the 2D matrix: quarter and half turns with their rounding residue, the
 * order in which steps act, the inverse and the bounds of a mapped rectangle. Steps are appended
 * to a matrix and a point is then sent through it, so most expected values can be followed by
 * hand.
 */
#include "PDF/Types/Transform2D.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pdf::PointTemplate;
using pdf::RectTemplate;
using pdf::Transform2D;

// Neither value is exactly zero in doubles. The table keeps these residues in its expected
// results, because it compares with exact equality.
constexpr double c = 6.123233995736766e-17;  // cos 90° in doubles
constexpr double z = 1.2246467991473532e-16; // sin 180° in doubles

struct TurnCase
{
    int angle;
    // What (X, Y) = (3, 5) becomes with the move dx = 10, dy = 20.
    double x;
    double y;
};

class RotateTable : public ::testing::TestWithParam<TurnCase>
{ };

TEST_P(RotateTable, KeepsTheTinyTermsOfTheTurn)
{
    const TurnCase& turn = GetParam();
    Transform2D m;
    m.rotate(turn.angle, 10, 20);
    const PointTemplate<double> p = m.map({3, 5});
    EXPECT_EQ(p.x, turn.x);
    EXPECT_EQ(p.y, turn.y);
}

// Each negative angle gives the result of its positive counterpart. After 90 degrees only dx is
// added, to y; after 270 only dy, to x. For 0, 45 and 360 the point stays at (3, 5), so the move
// is dropped as well.
INSTANTIATE_TEST_SUITE_P(
    Angles, RotateTable,
    ::testing::Values(TurnCase{90, c * 3 + 5, c * 5 - 3 + 10}, TurnCase{-270, c * 3 + 5, c * 5 - 3 + 10},
                      TurnCase{180, -3 + z * 5 + 10, -5 - z * 3 + 20}, TurnCase{-180, -3 + z * 5 + 10, -5 - z * 3 + 20},
                      TurnCase{270, c * 3 - 5 + 20, c * 5 + 3}, TurnCase{-90, c * 3 - 5 + 20, c * 5 + 3},
                      TurnCase{0, 3, 5}, TurnCase{45, 3, 5}, TurnCase{360, 3, 5}),
    [](const ::testing::TestParamInfo<TurnCase>& info) {
        const int angle = info.param.angle;
        // Test names may not contain a minus sign, so -270 becomes Minus270.
        return (angle < 0 ? "Minus" : "") + std::to_string(angle < 0 ? -angle : angle);
    });

TEST(Transform2D, RotateNinetyLeavesTheEpsilonInTheMatrix)
{
    Transform2D m;
    m.rotate(90, 7, 0);
    EXPECT_EQ(m, Transform2D(c, -1, 1, c, 0, 7));
    EXPECT_NE(m.a, 0.0);
}

TEST(Transform2D, RotateActsAfterTheStepsAlreadyInTheMatrix)
{
    // Move first, then turn: the point is moved before it is turned.
    Transform2D m = Transform2D::translation(1, 2);
    // The move takes (0, 0) to (1, 2), the half turn to (-1, -2), and adding 10 to both gives (9,
    // 8). Turning first would end at (11, 12).
    m.rotate(180, 10, 10);
    const PointTemplate<double> p = m.map({0, 0});
    EXPECT_DOUBLE_EQ(p.x, 9);
    EXPECT_DOUBLE_EQ(p.y, 8);
}

TEST(Transform2D, HalfTurnOfTheUnitSquareKeepsItInPlace)
{
    Transform2D m;
    m.rotate(180, 1, 1);
    const RectTemplate<double> r = m.mapBounds({0, 0, 1, 1});
    EXPECT_NEAR(r.x0, 0, 1e-15);
    EXPECT_NEAR(r.y0, 0, 1e-15);
    EXPECT_NEAR(r.x1, 1, 1e-15);
    EXPECT_NEAR(r.y1, 1, 1e-15);
    // The corner lands on the opposite one, so the unchanged bounds above come from sorting the
    // mapped corners.
    const PointTemplate<double> corner = m.map({0, 0});
    EXPECT_DOUBLE_EQ(corner.x, 1);
    EXPECT_DOUBLE_EQ(corner.y, 1);
}

TEST(Transform2D, StepsApplyInTheOrderTheyAreAppended)
{
    Transform2D scaleThenMove;
    // Gives 1 · 2 + 10 = 12 and 1 · 3 + 20 = 23. Moving first gives 11 · 2 = 22 and 21 · 3 = 63.
    scaleThenMove.scale(2, 3).translate(10, 20);
    EXPECT_EQ(scaleThenMove.map({1, 1}), PointTemplate<double>(12, 23));

    Transform2D moveThenScale;
    moveThenScale.translate(10, 20).scale(2, 3);
    EXPECT_EQ(moveThenScale.map({1, 1}), PointTemplate<double>(22, 63));

    // In a product the left matrix acts first.
    EXPECT_EQ(Transform2D::scaling(2, 3) * Transform2D::translation(10, 20), scaleThenMove);
}

TEST(Transform2D, InverseUndoesTheMatrix)
{
    Transform2D m;
    m.scale(0.5, 4).translate(-3, 7);
    m.rotate(270, 11, 13);
    const std::optional<Transform2D> inverse = m.inverted();
    ASSERT_TRUE(inverse.has_value());
    const PointTemplate<double> back = inverse->map(m.map({17, -2}));
    EXPECT_NEAR(back.x, 17, 1e-12);
    EXPECT_NEAR(back.y, -2, 1e-12);
}

TEST(Transform2D, FlatMatrixHasNoInverse)
{
    EXPECT_FALSE(Transform2D::scaling(0, 5).inverted().has_value());
    // The determinant 1e-17 is not zero but still counts as flat, while 1e-6 in the next line can
    // be inverted.
    EXPECT_FALSE(Transform2D::scaling(1e-17, 1).inverted().has_value());
    EXPECT_TRUE(Transform2D::scaling(1e-3, 1e-3).inverted().has_value());
}

TEST(Transform2D, MapBoundsOfATurnedRectangle)
{
    Transform2D m;
    m.rotate(90, 200, 300); // a 200 × 300 box stands 300 wide and 200 high
    const RectTemplate<double> r = m.mapBounds({0, 0, 200, 300});
    EXPECT_NEAR(r.x0, 0, 1e-12);
    EXPECT_NEAR(r.y0, 0, 1e-12);
    EXPECT_NEAR(r.x1, 300, 1e-12);
    EXPECT_NEAR(r.y1, 200, 1e-12);
}

} // namespace

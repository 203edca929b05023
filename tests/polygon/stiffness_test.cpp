/*
 * Checks StiffnessAt against a dense singular-value ratio on triangles, and checks whether
 * IsNearlyFlexible flags the nearly flat ones. It also checks that a four-bar square scores near
 * zero and that a solved four-sided set with a corner triangle scores between zero and one half.
 * Each triangle puts A at the origin, B at 50 on the x axis and C at the row's place.
 */
#include "polygon/stiffness.h"

#include "polygon/start_values.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace polygon {
namespace {

struct Triangle {
    std::string name;
    Point c;
    // Expected IsNearlyFlexible result; it is true only for the two lowest triangles, 0.1 and 0.2
    // high.
    bool nearlyFlexible;
};

void PrintTo(const Triangle& row, std::ostream* out)
{
    *out << row.name;
}

// The smallest singular value of a triangle's rigidity matrix, all three
// bars, relative to its largest, from a dense decomposition: the three
// others belong to the rigid motions.
double DenseRatio(const std::vector<Point>& p)
{
    Eigen::MatrixXd matrix = Eigen::MatrixXd::Zero(3, 6);
    const int bars[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (int row = 0; row < 3; ++row) {
        const int a = bars[row][0];
        const int b = bars[row][1];
        const double dx = p[a].x - p[b].x;
        const double dy = p[a].y - p[b].y;
        const double length = std::hypot(dx, dy);
        // Each row holds the unit vector from b to a in a's columns and its negative in b's, so
        // any rigid motion gives a zero product with every row.
        matrix(row, 2 * a) = dx / length;
        matrix(row, 2 * a + 1) = dy / length;
        matrix(row, 2 * b) = -dx / length;
        matrix(row, 2 * b + 1) = -dy / length;
    }
    const Eigen::VectorXd values = Eigen::JacobiSVD<Eigen::MatrixXd>(matrix).singularValues();
    // JacobiSVD sorts the values in descending order, and a 3×6 matrix has three of them, so
    // values(2) is the smallest and values(0) the largest.
    return values(2) / values(0);
}

class TriangleStiffness : public testing::TestWithParam<Triangle> {};

TEST_P(TriangleStiffness, IsTheSmallestSingularValueBesideTheRigidMotions)
{
    const std::vector<Point> points{{0, 0}, {50, 0}, GetParam().c};
    PolygonSet set;
    set.corners = {"A", "B", "C"};
    // The lengths are the exact distances between the three places, so the set closes without
    // misfit.
    set.lengths = {{0, 1, 50},
                   {1, 2, std::hypot(points[2].x - 50, points[2].y)},
                   {2, 0, std::hypot(points[2].x, points[2].y)}};
    const double stiffness = StiffnessAt(set, points);
    // The tolerance is one part in a million of the expected ratio, so it stays tight even for the
    // flat triangles.
    EXPECT_NEAR(stiffness, DenseRatio(points), 1e-6 * DenseRatio(points));
    EXPECT_EQ(IsNearlyFlexible(stiffness), GetParam().nearlyFlexible);
}

INSTANTIATE_TEST_SUITE_P(Triangles, TriangleStiffness,
                         testing::Values(Triangle{"RightAngled", {0, 40}, false},
                                         Triangle{"Equilateral", {25, 25 * std::sqrt(3.0)}, false},
                                         Triangle{"OneMetreHigh", {25, 1}, false},
                                         Triangle{"TenCentimetresHigh", {25, 0.1}, true},
                                         Triangle{"NeedleBeyondTheBase", {80, 0.2}, true}),
                         [](const testing::TestParamInfo<Triangle>& row) {
                             return row.param.name;
                         });

TEST(Stiffness, OfASetThatMovesIsZero)
{
    PolygonSet set;
    set.corners = {"A", "B", "C", "D"};
    // Four equal sides with no diagonal can shear, so the square is a mechanism and its stiffness
    // is zero.
    set.lengths = {{0, 1, 20}, {1, 2, 20}, {2, 3, 20}, {3, 0, 20}};
    const std::vector<Point> square{{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    EXPECT_LT(StiffnessAt(set, square), 1e-6);
}

TEST(Stiffness, OfTheMainWindowsSetCountsTheMarks)
{
    PolygonSet set;
    set.corners = {"A", "B", "C", "D"};
    set.lengths = {{0, 1, 28.45}, {1, 2, 24.15}, {2, 3, 19.70}, {3, 0, 22.35}};
    set.cornerTriangles = {{0, 5, 4, 6.30}};
    const StartValues values = FindStartValues(set);
    ASSERT_TRUE(values.shape.has_value());
    // The corner triangle brings two more points, so the start shape has six places.
    ASSERT_EQ(values.shape->positions.size(), 6u);
    const double stiffness = StiffnessAt(set, values.shape->positions);
    EXPECT_GT(stiffness, 0.0);
    // The short corner triangle holds the angle at A less firmly than the
    // sides hold the rest.
    EXPECT_LT(stiffness, 0.5);
}

} // namespace
} // namespace polygon

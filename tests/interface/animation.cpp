/*
 * Checks that do_line_oriented visits the points of a line in travel order, both ends included,
 * one step along the longer axis at a time.
 */
#include "interface/animation.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

namespace {

using T_Points = std::vector<std::pair<int, int>>;

T_Points Ligne(int x1, int y1, int x2, int y2) {
    // A lambda passed as a plain function pointer cannot capture, so the points are static and
    // emptied on return.
    static T_Points Points;
    do_line_oriented(nullptr, x1, y1, x2, y2, 0,
                     [](BITMAP*, int x, int y, int) { Points.emplace_back(x, y); });
    return std::exchange(Points, {});
}

TEST(Glissement, AvanceDUnPixelParImageDuDepartALArrivee) {
    EXPECT_EQ(Ligne(3, 3, 3, 3), (T_Points{{3, 3}}));
    EXPECT_EQ(Ligne(2, 0, 0, 2), (T_Points{{2, 0}, {1, 1}, {0, 2}}));
    EXPECT_EQ(Ligne(0, 4, 2, 0), (T_Points{{0, 4}, {1, 3}, {1, 2}, {2, 1}, {2, 0}}));
    EXPECT_EQ(Ligne(4, 1, 0, 0), (T_Points{{4, 1}, {3, 1}, {2, 0}, {1, 0}, {0, 0}}));
    // From 40 to 390 inclusive makes 351 points.
    EXPECT_THAT(Ligne(40, 390, 390, 390), testing::SizeIs(351));
}

}  // namespace

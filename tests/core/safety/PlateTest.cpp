// The plate coefficients of the Levy series against published values:
//  - Roark's Table 11.4 case 1a (uniform load, all four edges simply
//    supported), beta by a / b: 1.0 -> 0.2874, 2.0 -> 0.6102, 3.0 -> 0.7134,
//    alpha 1.0 -> 0.0444, 2.0 -> 0.1110, 3.0 -> 0.1335;
//  - the glass tank builders' wall table (hydrostatic load, four edges
//    held), beta by length / height: 1.0 -> 0.16, 1.5 -> 0.26, 2.0 -> 0.32,
//    2.5 -> 0.35, 3.0 -> 0.37;
//  - an open-topped wall (hydrostatic load, sides and bottom simply
//    supported, top free, nu = 0.3), beta by length / height:
//    0.5 -> 0.085, 1.0 -> 0.201, 1.5 -> 0.358, 2.0 -> 0.473, 3.0 -> 0.588,
//    4.0 -> 0.629.
// Each within 2 %.
#include "core/safety/Plate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kvistborg::plate;

struct Case {
    const char* name;
    Load load;
    TopEdge top;
    double ratio;
    double beta;   // published
    double alpha;  // published; 0 where the source gives none
};

TEST(PlateTest, LevySeriesReproducesThePublishedCoefficients)
{
    const Case cases[] = {
        {"Roark 1a square", Load::Uniform, TopEdge::Held, 1.0, 0.2874, 0.0444},
        {"Roark 1a 2:1", Load::Uniform, TopEdge::Held, 2.0, 0.6102, 0.1110},
        {"Roark 1a 3:1", Load::Uniform, TopEdge::Held, 3.0, 0.7134, 0.1335},
        {"held-top wall 1.0", Load::Hydrostatic, TopEdge::Held, 1.0, 0.16, 0.022},
        {"held-top wall 1.5", Load::Hydrostatic, TopEdge::Held, 1.5, 0.26, 0.042},
        {"held-top wall 2.0", Load::Hydrostatic, TopEdge::Held, 2.0, 0.32, 0},
        {"held-top wall 2.5", Load::Hydrostatic, TopEdge::Held, 2.5, 0.35, 0},
        {"held-top wall 3.0", Load::Hydrostatic, TopEdge::Held, 3.0, 0.37, 0},
        {"open-top wall 0.5", Load::Hydrostatic, TopEdge::Free, 0.5, 0.085, 0},
        {"open-top wall 1.0", Load::Hydrostatic, TopEdge::Free, 1.0, 0.201, 0},
        {"open-top wall 1.5", Load::Hydrostatic, TopEdge::Free, 1.5, 0.358, 0},
        {"open-top wall 2.0", Load::Hydrostatic, TopEdge::Free, 2.0, 0.473, 0},
        {"open-top wall 3.0", Load::Hydrostatic, TopEdge::Free, 3.0, 0.588, 0},
        {"open-top wall 4.0", Load::Hydrostatic, TopEdge::Free, 4.0, 0.629, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Coefficients k = Levy(c.ratio, c.load, c.top);
        EXPECT_NEAR(k.beta, c.beta, 0.02 * c.beta);
        if (c.alpha > 0) {
            EXPECT_NEAR(k.alpha, c.alpha, 0.02 * c.alpha);
        }
    }
}

TEST(PlateTest, AnOpenTopNeedsMoreThanAHeldOne)
{
    // The factors the open top costs in stress, from the two tables above:
    // 0.201 / 0.16 = 1.26, 0.473 / 0.32 = 1.48, 0.588 / 0.37 = 1.59.
    const struct {
        double ratio;
        double factor;
    } cases[] = {{1.0, 1.26}, {2.0, 1.48}, {3.0, 1.59}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const double open = Levy(c.ratio, Load::Hydrostatic, TopEdge::Free).beta;
        const double held = Levy(c.ratio, Load::Hydrostatic, TopEdge::Held).beta;
        EXPECT_NEAR(open / held, c.factor, 0.03 * c.factor);
        EXPECT_GT(Levy(c.ratio, Load::Hydrostatic, TopEdge::Free).alpha,
                  Levy(c.ratio, Load::Hydrostatic, TopEdge::Held).alpha);
    }
    // A tall narrow pane hardly feels its top edge: the load is near the
    // bottom, far from it (0.085 both ways in the tables).
    EXPECT_NEAR(Levy(0.5, Load::Hydrostatic, TopEdge::Free).beta,
                Levy(0.5, Load::Hydrostatic, TopEdge::Held).beta, 0.03 * 0.085);
}

TEST(PlateTest, RememberedWallGivesTheSeriesValueAndOddRatiosStayFinite)
{
    for (double ratio : {0.7, 1.0, 2.345}) {
        SCOPED_TRACE(ratio);
        const Coefficients once = FreeTopWall(ratio);
        const Coefficients again = FreeTopWall(ratio);
        const Coefficients series = Levy(ratio, Load::Hydrostatic, TopEdge::Free);
        EXPECT_DOUBLE_EQ(once.beta, series.beta);
        EXPECT_DOUBLE_EQ(again.alpha, series.alpha);
    }
    // Ratios outside the series' range are held at its ends, never NaN.
    for (double ratio : {0.0, -1.0, 1e9, std::nan("")}) {
        SCOPED_TRACE(ratio);
        const Coefficients c = FreeTopWall(ratio);
        EXPECT_TRUE(std::isfinite(c.beta) && c.beta > 0);
        EXPECT_TRUE(std::isfinite(c.alpha) && c.alpha > 0);
    }
}

}  // namespace

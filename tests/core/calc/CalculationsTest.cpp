/*
 * Checks the panel, area, volume, cost and truss-length functions against numbers worked out by
 * hand for the starting vivarium and variants of it. Before each row, SetStartingValues resets the
 * shared model. An optional adjuster then sets the few fields that row is about, so no row sees
 * another's changes. The panel and value tests loop over their tables and use SCOPED_TRACE to name
 * the failing row. The truss tests set the model once and check a list of length functions on it.
 */
#include "core/calc/Calculations.h"

#include "core/model/ModelTestSupport.h"

#include <cmath>
#include <functional>

namespace {

using Adjust = std::function<void(VivData&)>;

void glassBoards(VivData& v) { v.m_surface = GLASS; }
void withFrame(VivData& v) { v.m_truss = true; }
// The slant of 100 mm takes that much off the top's depth: the slant rows expect a top of 796 x
// 460 against the plain 796 x 560.
void slant100(VivData& v)
{
    v.m_type = SLANT;
    v.m_slant = 100;
}
// Glass is set together with the aquarium type, as the aquarium rows expect glass allowances on
// the front, back and sides.
void aquarium(VivData& v)
{
    v.m_type = AQUARIUM;
    v.m_surface = GLASS;
}
void corner(VivData& v) { v.m_type = CORNER; }

class CalculationsTest : public StartingModelTest {};

// One expected panel. adjust may be null to keep the starting values, panel is the function under
// test, and x and y are the two sides it must return.
struct PanelCase {
    const char* name;
    Adjust adjust;
    planesize_t (*panel)(const VivData*);
    double x;
    double y;
};

// Half the front diagonal of the corner vivarium: (796 - 100) * sqrt(2) / 2.
const double kCornerPane = 696 * std::sqrt(2.0) / 2;

// Worked numbers. The back is 796 - 2 x 11 = 774 wide and 480 - 22 = 458 high. The front pane's
// 258 is 480 - 100 - 100 - 22. A 5 mm baffle less the 11 mm board would be -6 and comes out 0. The
// frame top is 560 - 22 - 100 - 9.375 = 428.625 deep, the last term being
// getSmallLowerHorizontal(100, 480, 45). The slant front is the slope's length less the two
// baffles and two boards.
const PanelCase kPanels[] = {
    // The input panel's starting values.
    {"bottom", nullptr, getBottom, 796, 560},
    {"top", nullptr, getTop, 796, 560},
    {"front pane", nullptr, getFront, 423, 258},
    {"back", nullptr, getBack, 774, 458},
    {"upper baffle", nullptr, getUpperBaffle, 89, 774},
    {"lower baffle", nullptr, getLowerBaffle, 89, 774},
    {"left side", nullptr, getLeftSide, 560, 458},
    {"right side", nullptr, getRightSide, 560, 458},
    // Glass boards take the glass allowance off all but bottom and top.
    {"glass back", glassBoards, getBack, 772, 456},
    {"glass left side", glassBoards, getLeftSide, 558, 456},
    {"glass right side", glassBoards, getRightSide, 558, 456},
    {"glass upper baffle", glassBoards, getUpperBaffle, 88, 772},
    {"glass lower baffle", glassBoards, getLowerBaffle, 88, 772},
    {"glass bottom", glassBoards, getBottom, 796, 560},
    {"glass top", glassBoards, getTop, 796, 560},
    // Clamping: nothing comes out negative.
    {"upper baffle lower than the board", [](VivData& v) { v.m_upper_baffle = 5; }, getUpperBaffle, 0, 774},
    {"lower baffle lower than the board", [](VivData& v) { v.m_lower_baffle = 5; }, getLowerBaffle, 0, 774},
    {"back of a tiny box", [](VivData& v) { v.m_width = v.m_height = v.m_depth = 10; }, getBack, 0, 0},
    {"front of a low box", [](VivData& v) { v.m_height = 150; }, getFront, 423, 0},
    // A frame carries top and bottom; the walls stand full height.
    {"frame bottom", withFrame, getBottom, 774, 538},
    {"frame top", withFrame, getTop, 774, 538},
    {"frame back", withFrame, getBack, 774, 480},
    {"frame side", withFrame, getLeftSide, 560, 480},
    {"frame baffle", withFrame, getUpperBaffle, 100, 774},
    {"frame front pane", withFrame, getFront, 423, 280},
    // Slanting front, slant 100.
    {"slant top", slant100, getTop, 796, 460},
    {"slant front", slant100, getFront, 796, std::sqrt(480.0 * 480 + 100 * 100) - 222},
    {"slant side", slant100, getLeftSide, 549, 458},
    {"slant baffle", slant100, getUpperBaffle, 89, 796},
    // With a frame the top loses the slope's run over the truss: 100 * 45 / 480.
    {"slant frame top", [](VivData& v) { slant100(v); withFrame(v); }, getTop, 774, 428.625},
    // Aquarium: two half tops, glass all round.
    {"aquarium top half", aquarium, getTop, 398, 560},
    {"aquarium front", aquarium, getFront, 772, 456},
    {"aquarium back", aquarium, getBack, 772, 456},
    {"aquarium side", aquarium, getLeftSide, 560, 456},
    // Corner vivarium, side baffles 100.
    {"corner bottom", corner, getBottom, 796, 796},
    {"corner top", corner, getTop, 796, 796},
    {"corner front pane", corner, getFront, kCornerPane, 258},
    {"corner baffle", corner, getUpperBaffle, 89, 985},
    {"corner left side", corner, getLeftSide, 785, 458},
    {"corner right side", corner, getRightSide, 774, 458},
    {"corner left side baffle", corner, getLeftSideBaffle, 89, 458},
    {"corner right side baffle", corner, getRightSideBaffle, 89, 458},
    {"corner frame right side", [](VivData& v) { corner(v); withFrame(v); }, getRightSide, 549, 480},
};

// Each row starts from the starting values again, so an adjuster never leaks into the next row.
// The 1e-9 tolerance lets the square-root rows pass and still catches any real slip.
TEST_F(CalculationsTest, PanelSizes)
{
    for (const PanelCase& c : kPanels) {
        SCOPED_TRACE(c.name);
        SetStartingValues(viv());
        if (c.adjust)
            c.adjust(viv());
        const planesize_t s = c.panel(&viv());
        EXPECT_NEAR(s.x, c.x, 1e-9);
        EXPECT_NEAR(s.y, c.y, 1e-9);
    }
}

// One expected number: value is the function under test, run on the adjusted model.
struct ValueCase {
    const char* name;
    Adjust adjust;
    double (*value)(const VivData*);
    double expected;
};

// Only the three prices the cost row needs. With every price left at its starting value the total
// cost is expected to be 0.
void prices(VivData& v)
{
    v.m_material_price = 100;
    v.m_glass_price = 200;
    v.m_glass_list_price = 10;
}

// The bottom area is the inner 774 x 538 = 416412 mm2, that is 41.6412 dm2. The volume takes the
// inner height 458 mm as 4.58 dm, giving 190.716696 litres. Slant length without slant is the
// plain height 480; height 400 with slant 300 gives the hypotenuse 500. Largest length is 0 when
// width, height and depth are all 0.
const ValueCase kValues[] = {
    {"bottom area, dm2", nullptr, getBottomArea, 41.6412},
    {"volume, litres", nullptr, getVolume, 190.716696},
    {"total cost", prices, getTotalCost, 241.068},
    {"total cost at price 0", nullptr, getTotalCost, 0},
    {"corner distance", corner, getDistance, 634},
    {"largest of nothing", [](VivData& v) { v.m_width = v.m_height = v.m_depth = 0; }, getLargestLength, 0},
    {"largest of the starting values", nullptr, getLargestLength, 796},
    {"largest: the depth", [](VivData& v) { v.m_depth = 900; }, getLargestLength, 900},
    {"slant length without slant", nullptr, getSlantLength, 480},
    {"slant length 300 / 400", [](VivData& v) { v.m_height = 400; v.m_slant = 300; }, getSlantLength, 500},
    // The frame takes 2 x 45 off the inner height: 41.6412 x 368 / 100.
    {"volume with a frame", withFrame, getVolume, 153.239616},
    // 774 wide, mean depth (1020 - 44) / 2, 458 high.
    {"slant volume", slant100, getVolume, 172.992096},
    // Inner square 774 x 774 less the triangle (796 - 89)^2 / 2, in dm2.
    {"corner bottom area", corner, getBottomArea, 34.91515},
};

TEST_F(CalculationsTest, AreaVolumeCostAndDistance)
{
    for (const ValueCase& c : kValues) {
        SCOPED_TRACE(c.name);
        SetStartingValues(viv());
        if (c.adjust)
            c.adjust(viv());
        EXPECT_NEAR(c.value(&viv()), c.expected, 1e-9);
    }
}

// Both rows equal first x third / second: 100 x 45 / 480 = 9.375 and 300 x 200 / 400 = 150.
TEST_F(CalculationsTest, SmallLowerHorizontalIsSimilarTriangles)
{
    EXPECT_DOUBLE_EQ(getSmallLowerHorizontal(100, 480, 45), 9.375);
    EXPECT_DOUBLE_EQ(getSmallLowerHorizontal(300, 400, 200), 150);
}

// fix_for_glass changes the struct in place and leaves it alone for the starting boards. Once the
// surface is GLASS, the same 100 x 50 becomes 98 x 48.
TEST_F(CalculationsTest, GlassAllowanceOnlyWithGlassBoards)
{
    planesize_t s{100, 50};
    fix_for_glass(&s, &viv());
    EXPECT_EQ(s.x, 100);
    EXPECT_EQ(s.y, 50);
    viv().m_surface = GLASS;
    fix_for_glass(&s, &viv());
    EXPECT_EQ(s.x, 98);
    EXPECT_EQ(s.y, 48);
}

// The count goes up at each whole 500 mm of width, as if the width were divided by 500 and rounded
// down. So 999.9 still gives 1, 1000 gives 2, and anything under 500 gives none.
TEST_F(CalculationsTest, TrussCountByWidth)
{
    const struct {
        double width;
        int count;
    } cases[] = {{0, 0}, {499, 0}, {500, 1}, {999, 1}, {999.9, 1}, {1000, 2}, {1499, 2}, {1500, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        viv().m_width = c.width;
        EXPECT_EQ(getTrussCount(&viv()), c.count);
    }
}

struct TrussCase {
    const char* name;
    double (*length)(const VivData*);
    double expected;
};

// N is a template parameter so a local array passes with its size. Every length is checked on the
// one model given.
template <size_t N>
void ExpectLengths(VivData& viv, const TrussCase (&cases)[N])
{
    for (const TrussCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(c.length(&viv), c.expected);
    }
}

// The lengthwise truss is the inner width less two 45 mm trusses, 774 - 90 = 684. The cross piece
// is the long one less the same, 538 - 90 = 448. The cost reads 5784 mm as 5.784 m at price 10,
// giving 57.84.
TEST_F(CalculationsTest, NormalFrame)
{
    viv().m_truss = true;
    const TrussCase cases[] = {
        {"lengthwise", getXTruss, 684},
        {"long depthwise", getLongZTruss, 538},
        {"cross piece", getShortZTruss, 448},
        {"total length", getTotalTrussLength, 5784},
    };
    ExpectLengths(viv(), cases);
    EXPECT_EQ(getTrussCount(&viv()), 1);
    viv().m_trussprice = 10;
    EXPECT_NEAR(getTrussCost(&viv()), 57.84, 1e-9);
}

// Each top piece is the matching bottom piece less the slant of 100: 538 - 100 = 438 and 448 - 100
// = 348.
TEST_F(CalculationsTest, SlantFrame)
{
    viv().m_truss = true;
    slant100(viv());
    const TrussCase cases[] = {
        {"lengthwise", getXTruss, 684},
        {"long top", getLongTopZTruss, 438},
        {"long bottom", getLongBottomZTruss, 538},
        {"short top", getShortTopZTruss, 348},
        {"short bottom", getShortBottomZTruss, 448},
        // 4 x 684 + 2 x 438 + 2 x 538 + 348 + 448
        {"total length", getTotalTrussLength, 5484},
    };
    ExpectLengths(viv(), cases);
}

TEST_F(CalculationsTest, CornerFrame)
{
    viv().m_truss = true;
    corner(viv());
    const TrussCase cases[] = {
        {"left back side", getLeftCornerTruss, 729},
        {"right back side", getRightCornerTruss, 684},
        {"side baffle", getShortCornerTruss, 89},
        {"front", getFrontCornerTruss, 684},
        {"middle: 634 - 90", getMiddleCornerTruss, 544},
        // 2 x 729 + 2 x 684 + 4 x 89 + 2 x 684 + 2 x 544
        {"total length", getTotalTrussLength, 5638},
    };
    ExpectLengths(viv(), cases);
}

// An aquarium gives no truss length and no truss cost even with a truss price set. After the
// reset, getXTruss shows it is not held at zero: 100 - 22 - 90 = -12.
TEST_F(CalculationsTest, AquariumHasNoFrameAndShortTrussesGoNegative)
{
    aquarium(viv());
    viv().m_trussprice = 10;
    EXPECT_EQ(getTotalTrussLength(&viv()), 0);
    EXPECT_EQ(getTrussCost(&viv()), 0);

    SetStartingValues(viv());
    viv().m_width = 100;
    EXPECT_DOUBLE_EQ(getXTruss(&viv()), -12);
}

} // namespace

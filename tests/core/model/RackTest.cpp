/*
 * Checks a bench's defaults and the lengths, strut count and cost it derives from width, depth,
 * height, strut section and board thickness.
 */
#include "core/model/Rack.h"

#include <gtest/gtest.h>

namespace {

TEST(RackTest, NewRack)
{
    const Rack rack(0, 0);
    EXPECT_EQ(rack.m_height, 1000);
    EXPECT_EQ(rack.m_trussw, 45);
    EXPECT_EQ(rack.m_trussh, 45);
    // Leg height is the 1000 mm height less two 45 mm strut heights; with no depth the depth strut
    // goes negative, 0 - 2 x 45.
    EXPECT_DOUBLE_EQ(rack.GetLegHeight(), 910);
    EXPECT_DOUBLE_EQ(rack.GetDepthStrut(), -90);
    EXPECT_DOUBLE_EQ(rack.GetLengthStrut(), 0);
    EXPECT_EQ(rack.GetStrutCount(), 1);
    EXPECT_DOUBLE_EQ(rack.GetTotalCost(), 0);
}

TEST(RackTest, WidthComesFirst)
{
    const Rack rack(1200, 600);
    EXPECT_EQ(rack.m_width, 1200);
    EXPECT_EQ(rack.m_depth, 600);
}

TEST(RackTest, BenchOf1200By600)
{
    Rack rack(1200, 600);
    rack.m_boardthickness = 20;
    rack.m_boardprice = 100;
    rack.m_trussprice = 10;
    // The 20 mm board takes another 20 off each leg: 1000 - 90 - 20 = 890.
    EXPECT_DOUBLE_EQ(rack.GetLegHeight(), 890);
    EXPECT_DOUBLE_EQ(rack.GetDepthStrut(), 510);
    EXPECT_DOUBLE_EQ(rack.GetLengthStrut(), 1200);
    EXPECT_EQ(rack.GetStrutCount(), 2);
    // Board 0.72 m2 x 100 = 72; struts 13.2 m x 10 = 132.
    EXPECT_NEAR(rack.GetTotalCost(), 204, 1e-9);
}

TEST(RackTest, StrutCountByLength)
{
    const struct {
        double width;
        int count;
    } cases[] = {{999, 1}, {1000, 2}, {1999.5, 2}, {2000, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(Rack(c.width, 500).GetStrutCount(), c.count);
    }
}

} // namespace

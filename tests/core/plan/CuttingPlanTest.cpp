#include "core/plan/CuttingPlan.h"
#include "core/packing/RectPrinter.h"
#include "core/model/ModelTestSupport.h"
#include "core/model/VivData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using testing::ElementsAre;

namespace {

constexpr int kBoardWidth = 1200;
constexpr int kBoardHeight = 2400;
constexpr int kBlade = 3;

typedef std::pair<int64_t, int64_t> Size;

std::vector<Size> Sizes(const std::vector<RectSize>& parts)
{
    std::vector<Size> sizes;
    for (const RectSize& part : parts)
        sizes.emplace_back(part.width, part.height);
    return sizes;
}

// Sizes with the shorter side first, sorted: a part turned on the board still
// counts as the same part.
std::vector<Size> Normalised(std::vector<Size> sizes)
{
    for (Size& s : sizes)
        if (s.first > s.second)
            std::swap(s.first, s.second);
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

std::vector<Size> PlacedSizes(const BoardPlan& plan)
{
    std::vector<Size> sizes;
    for (const Board& board : plan)
        for (const Rect& r : board)
            sizes.emplace_back(r.width, r.height);
    return sizes;
}

// Two parts on one board lie at least one saw cut apart in x or in y.
bool SawCutApart(const Rect& a, const Rect& b, int blade)
{
    return a.x + a.width + blade <= b.x || b.x + b.width + blade <= a.x || a.y + a.height + blade <= b.y ||
           b.y + b.height + blade <= a.y;
}

class CuttingPlanTest : public testing::Test {
protected:
    CuttingPlanTest() : m_viv(nullptr) { SetStartingValues(m_viv); }

    VivData m_viv;
};

}  // namespace

TEST_F(CuttingPlanTest, PartListPerType)
{
    struct Case {
        const char* name;
        type_t type;
        surface_t surface;
        double width;
        double slant;
        std::vector<Size> parts;
    };
    const Case cases[] = {
        // bottom, top, back, left and right side, upper and lower baffle
        {"rectangular", NORMAL, OSB, 796, 0,
         {{796, 560}, {796, 560}, {774, 458}, {560, 458}, {560, 458}, {89, 774}, {89, 774}}},
        // bottom, top, back, the baffles, then the sides turned
        {"slanting front", SLANT, OSB, 796, 100,
         {{796, 560}, {796, 460}, {774, 458}, {89, 796}, {89, 796}, {458, 549}, {458, 549}}},
        // bottom, top, the diagonal baffles, the sides, the side baffles
        {"corner", CORNER, OSB, 796, 0,
         {{796, 796}, {796, 796}, {89, 985}, {89, 985}, {785, 458}, {774, 458}, {89, 458}, {89, 458}}},
        // bottom, the two halves of the top (398.5 cut to 398), front, back, sides
        {"aquarium", AQUARIUM, GLASS, 797, 0,
         {{797, 560}, {398, 560}, {398, 560}, {773, 456}, {773, 456}, {560, 456}, {560, 456}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_viv.m_type = c.type;
        m_viv.m_surface = c.surface;
        m_viv.m_width = c.width;
        m_viv.m_slant = c.slant;
        EXPECT_EQ(c.parts, Sizes(GetBoardParts(&m_viv)));
    }
}

TEST_F(CuttingPlanTest, PanelBelowOneMillimetreIsLeftOut)
{
    m_viv.m_upper_baffle = 11.5;  // 0.5 mm high without a frame
    EXPECT_EQ((std::vector<Size>{{796, 560}, {796, 560}, {774, 458}, {560, 458}, {560, 458}, {89, 774}}),
              Sizes(GetBoardParts(&m_viv)));
}

TEST_F(CuttingPlanTest, NoPanelsGiveTenEmptyPlansWithoutComplaint)
{
    m_viv.m_width = 0;
    m_viv.m_height = 0;
    m_viv.m_depth = 0;
    std::vector<RectSize> parts = GetBoardParts(&m_viv);
    EXPECT_TRUE(parts.empty());

    BoardPlans plans;
    plans[3] = {{Rect{1, 2, 3, 4, 0}}};
    EXPECT_TRUE(CalculatePlans(parts, kBoardWidth, kBoardHeight, kBlade, plans));
    for (const BoardPlan& plan : plans)
        EXPECT_TRUE(plan.empty());
    EXPECT_EQ(0, GetBoardsPrice(&plans[0], 100));
}

TEST(SanityCheckTest, PartPassesWhenItFitsTheEmptyBoardEitherWay)
{
    struct Case {
        const char* name;
        int boardwidth, boardheight;
        std::vector<RectSize> parts;
        bool fits;
    };
    const Case cases[] = {
        {"no parts", 1200, 2400, {}, true},
        {"exactly the board, blade ignored", 1200, 2400, {{1200, 2400, 0, ""}}, true},
        {"only turned", 1200, 2400, {{2400, 1200, 0, ""}, {2000, 1000, 0, ""}}, true},
        {"longer than the board", 1200, 2400, {{10, 10, 0, ""}, {2401, 10, 0, ""}}, false},
        {"wider than the board both ways", 1200, 2400, {{1201, 1201, 0, ""}}, false},
        {"3000 mm bottom", 1200, 2400, {{3000, 560, 0, ""}}, false},
        {"board of 0 x 0", 0, 0, {{1, 1, 0, ""}}, false},
        {"board given turned", 2400, 1200, {{2000, 1000, 0, ""}, {1000, 2000, 0, ""}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.fits, SanityCheck(c.parts, c.boardwidth, c.boardheight));
    }
}

TEST(CuttingPlanOrderTest, FiveHeuristicsTwice)
{
    const FreeRectChoiceHeuristic expected[] = {RectBestShortSideFit, RectBestLongSideFit, RectBestAreaFit,
                                                RectBottomLeftRule, RectContactPointRule};
    for (int i = 0; i < PLAN_COUNT; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i % 5], GetPlanHeuristic(i));
    }
}

// The starting vivarium by short side fit on the list as built, on one board
// of 1200 x 2400 with a 3 mm blade: the bottom at the top left, the upper
// baffle to its right, the top below the bottom, the lower baffle beside the
// upper one, the back under the top and the two sides below it, the left one
// turned.
TEST_F(CuttingPlanTest, FirstPlanOfTheStartingVivarium)
{
    std::vector<RectSize> parts = GetBoardParts(&m_viv);
    BoardPlans plans;
    ASSERT_TRUE(CalculatePlans(parts, kBoardWidth, kBoardHeight, kBlade, plans));
    ASSERT_EQ(1u, plans[0].size());
    EXPECT_THAT(plans[0][0], ElementsAre(Rect{0, 0, 796, 560, 0}, Rect{799, 0, 89, 774, 0},
                                         Rect{0, 563, 796, 560, 0}, Rect{891, 0, 89, 774, 0},
                                         Rect{0, 1126, 774, 458, 0}, Rect{0, 1587, 458, 560, 0},
                                         Rect{461, 1587, 560, 458, 0}));
}

TEST_F(CuttingPlanTest, TenPlansOfTheStartingVivariumCutEveryPanelOnce)
{
    const std::vector<RectSize> original = GetBoardParts(&m_viv);
    std::vector<RectSize> parts = original;
    BoardPlans plans;
    ASSERT_TRUE(CalculatePlans(parts, kBoardWidth, kBoardHeight, kBlade, plans));

    // Plans 0..4 from the list as it was, 5..9 from the list reversed.
    std::vector<RectSize> reversed(original.rbegin(), original.rend());
    EXPECT_EQ(Sizes(reversed), Sizes(parts));

    for (int a = 0; a < PLAN_COUNT; ++a) {
        SCOPED_TRACE(a);
        const BoardPlan& plan = plans[a];
        EXPECT_EQ(PackBoards(a < 5 ? original : reversed, kBoardWidth, kBoardHeight, kBlade, GetPlanHeuristic(a)),
                  plan);
        EXPECT_EQ(Normalised(Sizes(original)), Normalised(PlacedSizes(plan)));
        for (const Board& board : plan) {
            EXPECT_FALSE(board.empty());
            for (size_t i = 0; i < board.size(); ++i) {
                const Rect& r = board[i];
                EXPECT_EQ(0, r.type);
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= kBoardWidth && r.y + r.height <= kBoardHeight);
                for (size_t j = i + 1; j < board.size(); ++j)
                    EXPECT_TRUE(SawCutApart(r, board[j], kBlade)) << i << " and " << j;
            }
        }
    }
}

TEST_F(CuttingPlanTest, RecalculatingWithoutRebuildingExchangesTheHalves)
{
    std::vector<RectSize> parts = GetBoardParts(&m_viv);
    BoardPlans first;
    BoardPlans second;
    BoardPlans third;
    ASSERT_TRUE(CalculatePlans(parts, kBoardWidth, kBoardHeight, kBlade, first));
    ASSERT_TRUE(CalculatePlans(parts, kBoardWidth, kBoardHeight, kBlade, second));
    ASSERT_TRUE(CalculatePlans(parts, kBoardWidth, kBoardHeight, kBlade, third));
    for (int a = 0; a < 5; ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(first[a + 5], second[a]);
        EXPECT_EQ(first[a], second[a + 5]);
        EXPECT_EQ(first[a], third[a]);
        EXPECT_EQ(first[a + 5], third[a + 5]);
    }
}

// 900 x 500 and 500 x 900 score the same, so the list order decides which is
// placed upright first.
TEST(CuttingPlanExchangeTest, PositionOneShowsWhatPositionSixShowedBefore)
{
    std::vector<RectSize> parts = {{900, 500, 0, "wide"}, {500, 900, 0, "tall"}};
    const Board wideFirst = {Rect{0, 0, 900, 500, 0}, Rect{0, 500, 900, 500, 0}};
    const Board tallFirst = {Rect{0, 0, 500, 900, 0}, Rect{500, 0, 500, 900, 0}};

    BoardPlans plans;
    ASSERT_TRUE(CalculatePlans(parts, 1000, 1000, 0, plans));
    EXPECT_EQ(BoardPlan{wideFirst}, plans[0]);
    EXPECT_EQ(BoardPlan{tallFirst}, plans[5]);

    ASSERT_TRUE(CalculatePlans(parts, 1000, 1000, 0, plans));
    EXPECT_EQ(BoardPlan{tallFirst}, plans[0]);
    EXPECT_EQ(BoardPlan{wideFirst}, plans[5]);

    ASSERT_TRUE(CalculatePlans(parts, 1000, 1000, 0, plans));
    EXPECT_EQ(BoardPlan{wideFirst}, plans[0]);
    EXPECT_EQ(BoardPlan{tallFirst}, plans[5]);
}

TEST_F(CuttingPlanTest, VivariumThreeMetresWideDoesNotFit)
{
    m_viv.m_width = 3000;
    std::vector<RectSize> parts = GetBoardParts(&m_viv);
    ASSERT_EQ(3000, parts[0].width);
    const std::vector<Size> before = Sizes(parts);

    BoardPlans plans;
    plans[0] = {{Rect{0, 0, 10, 10, 0}}};  // the previous plans stay
    EXPECT_FALSE(SanityCheck(parts, kBoardWidth, kBoardHeight));
    EXPECT_FALSE(CalculatePlans(parts, kBoardWidth, kBoardHeight, kBlade, plans));
    EXPECT_EQ(before, Sizes(parts));
    ASSERT_EQ(1u, plans[0].size());
    EXPECT_THAT(plans[0][0], ElementsAre(Rect{0, 0, 10, 10, 0}));
    EXPECT_TRUE(plans[1].empty());
}

TEST_F(CuttingPlanTest, BoardOfZeroSizeDoesNotFit)
{
    std::vector<RectSize> parts = GetBoardParts(&m_viv);
    BoardPlans plans;
    EXPECT_FALSE(CalculatePlans(parts, 0, 0, kBlade, plans));
}

TEST(PackBoardsTest, NewBoardWhenTheFirstIsFull)
{
    // Three parts of 700 x 700 on 1000 x 1000 boards: one each.
    const std::vector<RectSize> parts(3, RectSize{700, 700, 0, ""});
    for (int a = 0; a < 5; ++a) {
        SCOPED_TRACE(a);
        BoardPlan plan = PackBoards(parts, 1000, 1000, 3, GetPlanHeuristic(a));
        ASSERT_EQ(3u, plan.size());
        for (const Board& board : plan)
            EXPECT_THAT(board, ElementsAre(Rect{0, 0, 700, 700, 0}));
    }
}

TEST(PackBoardsTest, PartThatFitsNoBoardIsLeftOutInsteadOfLoopingForever)
{
    const std::vector<RectSize> parts = {{100, 100, 0, ""}, {3000, 10, 0, ""}};
    BoardPlan plan = PackBoards(parts, 1200, 2400, 3, RectBestShortSideFit);
    ASSERT_EQ(1u, plan.size());
    EXPECT_THAT(plan[0], ElementsAre(Rect{0, 0, 100, 100, 0}));
}

TEST(BoardsPriceTest, BoardCountTimesPrice)
{
    const BoardPlan three(3, Board{Rect{0, 0, 1, 1, 0}});
    EXPECT_EQ(75, GetBoardsPrice(&three, 25));
    EXPECT_EQ(0, GetBoardsPrice(&three, 0));
    EXPECT_EQ(0, GetBoardsPrice(nullptr, 25));
}

// Boards of a grained wood keep every part's grain along the board's
// length: the plans never turn such a part. Boards without a grain are
// turned wherever that saves a board.
#include "core/plan/CuttingPlan.h"

#include "core/model/VivData.h"
#include "core/rules/StartingConstruction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every part placed once, and none that keeps its grain lies turned.
void ExpectAllPlacedNoneTurnedAgainstTheGrain(const std::vector<PlanPart>& parts, const PlanResult& result)
{
    ASSERT_TRUE(result.misfits.empty());
    ASSERT_FALSE(result.plans.empty());
    for (const CuttingPlan& plan : result.plans) {
        std::vector<int> placed(parts.size(), 0);
        for (const PlanBoard& board : plan.boards)
            for (const PlacedPart& p : board.parts) {
                ++placed[p.part];
                EXPECT_FALSE(p.turned && !parts[p.part].mayTurn) << "part " << p.part;
            }
        for (size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(placed[i], 1) << "part " << i;
    }
}

struct MaterialCase {
    const char* name;
    surface_t surface;
    bool grain;
};

const MaterialCase kMaterials[] = {
    {"Osb", OSB, false},       {"Pine", LIGHT_WOOD, true},   {"Oak", OAK_WOOD, true},
    {"Marble", MARBLE, false}, {"Chipboard", CHIPBOARD, false}, {"Mahogany", DARK_WOOD, true},
    {"OwnMaterial", MYOWN, false},
};

class GrainMaterialTest : public testing::TestWithParam<MaterialCase> {};

}  // namespace

// The starting vivarium in each material: the board parts keep their grain
// exactly when the material has one, the glass panes never; the plan on
// 1200 x 2400 boards places every part.
TEST_P(GrainMaterialTest, BoardPartsKeepTheGrainOfAGrainedWood)
{
    const MaterialCase& c = GetParam();
    VivData viv;
    SetStartingConstruction(&viv);
    viv.m_surface = c.surface;
    EXPECT_EQ(HasGrain(&viv), c.grain);
    const PlanParts parts = GetPlanParts(&viv);
    ASSERT_FALSE(parts.boards.empty());
    for (const PlanPart& part : parts.boards)
        EXPECT_EQ(part.mayTurn, !c.grain);
    for (const PlanPart& pane : parts.glass)
        EXPECT_TRUE(pane.mayTurn);
    ExpectAllPlacedNoneTurnedAgainstTheGrain(parts.boards, MakePlans(parts.boards, DefaultBoardSettings()));
}

INSTANTIATE_TEST_SUITE_P(Materials, GrainMaterialTest, testing::ValuesIn(kMaterials),
                         [](const auto& info) { return std::string(info.param.name); });

static PlanPart Part(PartKind kind, int width, int height, bool mayTurn)
{
    PlanPart p{kind, width, height};
    p.mayTurn = mayTurn;
    return p;
}

TEST(GrainTest, GlassHasNoGrain)
{
    VivData viv;
    SetStartingConstruction(&viv);
    viv.m_surface = GLASS;
    EXPECT_FALSE(HasGrain(&viv));
    for (const PlanPart& pane : GetPlanParts(&viv).glass)
        EXPECT_TRUE(pane.mayTurn);
}

// A board 1000 wide and 600 high, no kerf, and two parts 600 wide and 500
// high: upright, two side by side need 1200 and two stacked 1000, so each
// takes a board; turned to 500 x 600 both fill one board exactly.
TEST(GrainTest, TurningSavesABoardOnlyWithoutGrain)
{
    const PlanSettings board{1000, 600, 0, true};
    for (bool mayTurn : {true, false}) {
        SCOPED_TRACE(mayTurn ? "may turn" : "keeps its grain");
        std::vector<PlanPart> parts = {{PART_LEFTSIDE, 600, 500}, {PART_RIGHTSIDE, 600, 500}};
        for (PlanPart& p : parts)
            p.mayTurn = mayTurn;
        const PlanResult result = MakePlans(parts, board);
        ExpectAllPlacedNoneTurnedAgainstTheGrain(parts, result);
        EXPECT_EQ(result.plans.front().boards.size(), mayTurn ? 1u : 2u);
        if (mayTurn) {
            for (const PlacedPart& p : result.plans.front().boards.front().parts)
                EXPECT_TRUE(p.turned);
        }
    }
}

// The same with free layouts allowed (not only edge-to-edge cuts).
TEST(GrainTest, FreeLayoutsDoNotTurnAPartThatKeepsItsGrain)
{
    const PlanSettings board{1000, 600, 0, false};
    std::vector<PlanPart> parts = {{PART_LEFTSIDE, 600, 500}, {PART_RIGHTSIDE, 600, 500}};
    for (PlanPart& p : parts)
        p.mayTurn = false;
    const PlanResult result = MakePlans(parts, board);
    ExpectAllPlacedNoneTurnedAgainstTheGrain(parts, result);
    EXPECT_EQ(result.plans.front().boards.size(), 2u);
}

// A part 700 wide on a board 600 wide fits only turned: without that it
// fits no board, and the plan says which part.
TEST(GrainTest, APartThatFitsOnlyAcrossTheGrainIsAMisfit)
{
    const PlanSettings board{600, 1000, 0, true};
    const std::vector<PlanPart> turnable = {Part(PART_BOTTOM, 700, 500, true)};
    EXPECT_TRUE(MakePlans(turnable, board).misfits.empty());
    const std::vector<PlanPart> grained = {Part(PART_BOTTOM, 700, 500, false)};
    const PlanResult result = MakePlans(grained, board);
    ASSERT_EQ(result.misfits.size(), 1u);
    EXPECT_EQ(result.misfits.front(), 0);
    EXPECT_TRUE(result.plans.empty());
}

// More parts than the exhaustive search takes (the long-list search runs):
// 20 parts of 700 x 300 on 1200 x 2400 boards, blade 3, none turned.
TEST(GrainTest, LongListsKeepTheGrainToo)
{
    std::vector<PlanPart> parts(20, Part(PART_BACK, 700, 300, false));
    const PlanResult result = MakePlans(parts, DefaultBoardSettings(), std::chrono::milliseconds(200));
    ExpectAllPlacedNoneTurnedAgainstTheGrain(parts, result);
}

// With turning across the grain allowed, a grained wood's parts turn like
// any other: every board part of the starting vivarium may turn, and on the
// 1000 x 600 board above the two 600 x 500 parts, given that freedom by the
// model, share one board turned instead of taking two.
TEST_P(GrainMaterialTest, AllowingTurnsAcrossTheGrainLetsEveryBoardPartTurn)
{
    const MaterialCase& c = GetParam();
    VivData viv;
    SetStartingConstruction(&viv);
    viv.m_surface = c.surface;
    viv.m_turngrain = true;
    const PlanParts parts = GetPlanParts(&viv);
    ASSERT_FALSE(parts.boards.empty());
    for (const PlanPart& part : parts.boards)
        EXPECT_TRUE(part.mayTurn);

    const bool mayTurn = parts.boards.front().mayTurn;
    const std::vector<PlanPart> two = {Part(PART_LEFTSIDE, 600, 500, mayTurn), Part(PART_RIGHTSIDE, 600, 500, mayTurn)};
    const PlanResult result = MakePlans(two, PlanSettings{1000, 600, 0, true});
    ASSERT_TRUE(result.misfits.empty());
    ASSERT_EQ(result.plans.front().boards.size(), 1u);
    for (const PlacedPart& p : result.plans.front().boards.front().parts)
        EXPECT_TRUE(p.turned);
}

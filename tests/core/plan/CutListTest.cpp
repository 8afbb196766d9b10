#include "core/plan/CutList.h"
#include "core/plan/CuttingPlan.h"
#include "core/plan/PartShape.h"
#include "core/model/VivData.h"
#include "core/text/Translate.h"
#include "support/StartingValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using kvistborg::plan::CutKind;
using kvistborg::plan::CutStep;
using kvistborg::plan::Edge;
using kvistborg::plan::FollowCuts;

namespace {

// A 1200 x 2400 board, kerf 3, cut by hand:
//   1. down at x = 500 over the whole board: 500 x 2400 left, 697 x 2400
//      right (1200 - 500 - 3 = 697), starting at x = 503;
//   2. across the left strip at y = 458: 500 x 458 on top, 500 x 1939
//      below (2400 - 458 - 3);
//   3. across the right strip at y = 1900: 697 x 1900 on top and
//      697 x 497 below (2400 - 1900 - 3 = 497), the smaller piece at the
//      bottom edge, so the fence is 497 from the bottom, not 1900 from the
//      board's corner.
PlanBoard HandCutBoard()
{
    PlanBoard board;
    board.edgeToEdge = true;
    board.cuts = {{false, 500, 0, 2400}, {true, 0, 458, 500}, {true, 503, 1900, 697}};
    return board;
}

TEST(CutListTest, EachCutTakesOffAPieceAndIsSetFromTheEdgeOfThePieceItCuts)
{
    const std::vector<CutStep> steps = FollowCuts(HandCutBoard(), 1200, 2400, 3);
    ASSERT_EQ(3u, steps.size());
    struct Expect {
        const char* name;
        CutKind kind;
        Edge edge;
        int setting;
        int takenWidth, takenHeight;
        int fromWidth, fromHeight;
    };
    const Expect expected[] = {
        {"rip down the whole board", CutKind::Rip, Edge::Left, 500, 500, 2400, 1200, 2400},
        {"cross-cut the 500 strip", CutKind::CrossCut, Edge::Top, 458, 500, 458, 500, 2400},
        {"cross-cut the 697 strip from its bottom", CutKind::CrossCut, Edge::Bottom, 497, 697, 497, 697, 2400},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        const CutStep& s = steps[i];
        EXPECT_EQ(int(i + 1), s.number);
        EXPECT_EQ(expected[i].kind, s.kind);
        EXPECT_EQ(expected[i].edge, s.edge);
        EXPECT_EQ(expected[i].setting, s.setting);
        EXPECT_EQ(expected[i].takenWidth, s.taken.width);
        EXPECT_EQ(expected[i].takenHeight, s.taken.height);
        EXPECT_EQ(expected[i].fromWidth, s.from.width);
        EXPECT_EQ(expected[i].fromHeight, s.from.height);
    }
    // The third cut lies at y = 1900 on the board; its setting is not that.
    EXPECT_NE(1900, steps[2].setting);
}

TEST(CutListTest, TheLinesSayThePieceFirstAndThePositionSecondInBothLanguages)
{
    const std::vector<CutStep> steps = FollowCuts(HandCutBoard(), 1200, 2400, 3);
    ASSERT_EQ(3u, steps.size());
    Translate::SetLanguage(EN);
    EXPECT_EQ(wxString::FromUTF8("1. rip a 500 mm strip (500 × 2400), fence at 500 mm from the left edge of the "
                                 "1200 × 2400 piece"),
              kvistborg::plan::DescribeCut(steps[0]));
    EXPECT_EQ(wxString::FromUTF8("3. cross-cut 497 mm (697 × 497), fence at 497 mm from the bottom edge of the "
                                 "697 × 2400 piece"),
              kvistborg::plan::DescribeCut(steps[2]));
    Translate::SetLanguage(SV);
    EXPECT_EQ(wxString::FromUTF8("2. kapa av 458 mm (500 × 458), anslaget på 458 mm från övre kanten av biten "
                                 "500 × 2400"),
              kvistborg::plan::DescribeCut(steps[1]));
    Translate::SetLanguage(EN);
}

// Every planned board of a real construction: each cut's two pieces and its
// kerf fill the piece it cuts, the setting is the taken piece's width
// across the cut, and the pieces left at the end are those the plan's own
// replay leaves.
TEST(CutListTest, PiecesAndKerfAddUpToTheBoardOnEveryPlannedBoard)
{
    VivData viv;
    kvistborg::SetStartingValues(viv);
    viv.m_type = SLANT;
    viv.m_slant = 100;
    const int blade = 3;
    const PlanSettings settings{1200, 2400, blade, true};
    const PlanResult result = MakePlans(GetPlanParts(&viv).boards, settings);
    ASSERT_FALSE(result.plans.empty());
    int checked = 0;
    for (const PlanBoard& board : result.plans.front().boards) {
        const std::vector<CutStep> steps = FollowCuts(board, settings.width, settings.height, blade);
        ASSERT_EQ(board.cuts.size(), steps.size());
        int64_t area = int64_t(settings.width) * settings.height;
        for (const CutStep& s : steps) {
            const bool horizontal = s.edge == Edge::Top || s.edge == Edge::Bottom;
            if (horizontal) {
                EXPECT_EQ(s.from.height, s.taken.height + blade + s.rest.height);
                EXPECT_EQ(s.setting, s.taken.height);
                EXPECT_EQ(s.from.width, s.taken.width);
            } else {
                EXPECT_EQ(s.from.width, s.taken.width + blade + s.rest.width);
                EXPECT_EQ(s.setting, s.taken.width);
                EXPECT_EQ(s.from.height, s.taken.height);
            }
            EXPECT_LE(int64_t(s.taken.width) * s.taken.height, int64_t(s.rest.width) * s.rest.height);
            area -= int64_t(s.length) * blade;
            ++checked;
        }
        int64_t left = 0;
        for (const Rect& r : ReplayCuts(board, settings.width, settings.height, blade))
            left += int64_t(r.width) * r.height;
        EXPECT_EQ(area, left);
    }
    EXPECT_GT(checked, 0);
}

TEST(CutListTest, ABoardWithoutCutOrderHasNoSteps)
{
    PlanBoard board;
    board.edgeToEdge = false;
    EXPECT_TRUE(FollowCuts(board, 1200, 2400, 3).empty());
}

class GlassByThicknessTest : public testing::Test {
protected:
    GlassByThicknessTest()
    {
        kvistborg::SetStartingValues(m_viv);
        Translate::SetLanguage(EN);
        // A 1200 x 500 x 500 aquarium: 10 mm walls, 6 mm front.
        m_viv.m_type = AQUARIUM;
        m_viv.m_surface = GLASS;  // as the choice rules make every aquarium
        m_viv.m_truss = false;
        m_viv.m_width = 1200;
        m_viv.m_height = 500;
        m_viv.m_depth = 500;
        m_viv.m_thickness = 10;
        m_viv.m_front_glass = 6;
    }
    VivData m_viv;
};

TEST_F(GlassByThicknessTest, EachThicknessIsPlannedOnSheetsOfItsOwn)
{
    const std::vector<PlanPart> glass = GetPlanParts(&m_viv).glass;
    ASSERT_FALSE(glass.empty());
    int fronts = 0;
    for (const PlanPart& pane : glass) {
        EXPECT_EQ(pane.kind == PART_FRONT ? 6.0 : 10.0, pane.thickness) << GetPartName(pane.kind);
        fronts += pane.kind == PART_FRONT;
    }
    EXPECT_EQ(1, fronts);
    EXPECT_EQ((std::vector<double>{6, 10}), GetGlassThicknesses(glass));

    const PlanResult result = MakeGlassPlans(glass, DefaultGlassSettings());
    ASSERT_FALSE(result.plans.empty());
    for (const CuttingPlan& plan : result.plans) {
        std::vector<int> seen(glass.size(), 0);
        bool thin = false, thick = false;
        for (const PlanBoard& sheet : plan.boards) {
            thin = thin || sheet.thickness == 6;
            thick = thick || sheet.thickness == 10;
            for (const PlacedPart& placed : sheet.parts) {
                EXPECT_EQ(sheet.thickness, glass.at(placed.part).thickness);
                ++seen.at(placed.part);
            }
        }
        EXPECT_TRUE(thin && thick);
        EXPECT_EQ(std::vector<int>(glass.size(), 1), seen);
    }
    // The thinnest glass comes first.
    EXPECT_EQ(6, result.plans.front().boards.front().thickness);
}

TEST_F(GlassByThicknessTest, TheOrderGivesEachPanesThicknessAndATotalPerThickness)
{
    m_viv.m_glass_price = 100;
    const std::vector<PlanPart> glass = GetPlanParts(&m_viv).glass;
    const std::vector<GlassOrderLine> order = GetGlassOrder(glass, m_viv.m_glass_price);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(PART_FRONT, order.front().kind);
    EXPECT_EQ(6, order.front().thickness);
    const std::vector<GlassThicknessTotal> totals = GetGlassTotals(order);
    ASSERT_EQ(2u, totals.size());
    EXPECT_EQ(6, totals[0].thickness);
    EXPECT_EQ(1, totals[0].count);
    EXPECT_EQ(10, totals[1].thickness);
    EXPECT_EQ(int(glass.size()) - 1, totals[1].count);
    // The 6 mm total is the one front pane: its width x height, priced.
    const PlanPart front = *std::find_if(glass.begin(), glass.end(), [](const PlanPart& p) { return p.kind == PART_FRONT; });
    EXPECT_DOUBLE_EQ(front.width * double(front.height) / 1e6, totals[0].area);
    EXPECT_DOUBLE_EQ(totals[0].area * 100, totals[0].price);
    double area = 0;
    for (const PlanPart& p : glass)
        area += double(p.width) * p.height / 1e6;
    EXPECT_NEAR(area, totals[0].area + totals[1].area, 1e-9);
}

TEST_F(GlassByThicknessTest, OneThicknessGivesTheSamePlansAsBefore)
{
    m_viv.m_front_glass = 10;
    const std::vector<PlanPart> glass = GetPlanParts(&m_viv).glass;
    const PlanResult merged = MakeGlassPlans(glass, DefaultGlassSettings());
    const PlanResult plain = MakePlans(glass, DefaultGlassSettings());
    ASSERT_EQ(plain.plans.size(), merged.plans.size());
    EXPECT_EQ(plain.plans.front().boards.size(), merged.plans.front().boards.size());
    EXPECT_EQ(plain.provenMinimal, merged.provenMinimal);
}

}  // namespace

namespace {

// The starting vivarium of `type` with boards and no frame.
VivData BoardModel(type_t type)
{
    VivData viv;
    kvistborg::SetStartingValues(viv);
    viv.m_type = type;
    viv.m_truss = false;
    viv.m_surface = OSB;
    return viv;
}

PlanPart FindPart(const std::vector<PlanPart>& parts, PartKind kind)
{
    for (const PlanPart& p : parts)
        if (p.kind == kind)
            return p;
    ADD_FAILURE() << "no part " << kind;
    return PlanPart{kind, 0, 0};
}

// A slanting vivarium 600 deep, 500 high, slant 100, 10 mm boards (a slant
// has no frame): the side is 600 - 10 = 590 deep at the bottom and
// 500 - 2 x 10 = 480 high. Its front edge follows the slant, going back
// 100 over 500, so 480 x 100 / 500 = 96 over the side's height:
//   corners (0,0) (590,0) (494,480) (0,480) in depth x height,
//   angle at the bottom front 90 - atan(100/500) = 90 - 11.31 = 78.69°,
//   at the top front 180 - 78.69 = 101.31°, the back ones 90°;
//   edges 590, sqrt(96² + 480²) = 489.506, 494, 480.
// The plan lays the side turned (height along the board's width), so its
// outline has x and y exchanged.
TEST(PartShapeTest, ASlantingSideIsATrapezoidWithTheSlantsAngle)
{
    VivData viv = BoardModel(SLANT);
    viv.m_depth = 600;
    viv.m_height = 500;
    viv.m_thickness = 10;
    viv.m_slant = 100;
    const PlanPart side = FindPart(GetPlanParts(&viv).boards, PART_LEFTSIDE);
    EXPECT_EQ(480, side.width);
    EXPECT_EQ(590, side.height);
    ASSERT_EQ(4u, side.outline.size());
    const double expectedCorners[4][2] = {{0, 0}, {0, 590}, {480, 494}, {480, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(expectedCorners[i][0], side.outline[i].x, 1e-9) << i;
        EXPECT_NEAR(expectedCorners[i][1], side.outline[i].y, 1e-9) << i;
    }
    const std::vector<double> angles = kvistborg::plan::OutlineAngles(side.outline);
    const std::vector<double> expectedAngles = {90, 78.69, 101.31, 90};
    const std::vector<double> edges = kvistborg::plan::OutlineEdges(side.outline);
    const std::vector<double> expectedEdges = {590, 489.506, 494, 480};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(expectedAngles[i], angles[i], 0.005) << i;
        EXPECT_NEAR(expectedEdges[i], edges[i], 0.005) << i;
    }
    EXPECT_EQ("90;78.69;101.31;90", kvistborg::plan::AngleCell(side.outline, side.lean));
    // The front glass leans back by atan(100/500) = 11.31°; a rectangle.
    const PlanPart front = FindPart(GetPlanParts(&viv).glass, PART_FRONT);
    EXPECT_TRUE(front.outline.empty());
    EXPECT_NEAR(11.31, front.lean, 0.005);
    EXPECT_EQ("11.31", kvistborg::plan::AngleCell(front.outline, front.lean));
    // The back stands upright: no angle.
    const PlanPart back = FindPart(GetPlanParts(&viv).boards, PART_BACK);
    EXPECT_TRUE(back.outline.empty());
    EXPECT_EQ("", kvistborg::plan::AngleCell(back.outline, back.lean));
}

// A corner vivarium 796 wide, side baffles 100, no frame: top and bottom
// are 796 x 796 with the front corner cut off along the front's diagonal,
// which runs from the end of one side baffle to the end of the other,
// 796 - 100 = 696 along each edge:
//   corners (0,0) (100,0) (796,696) (796,796) (0,796),
//   angles 90, 135, 135, 90, 90 (the cut at 45°, 540° in all),
//   edges 100, 696 x sqrt(2) = 984.29, 100, 796, 796
// (the front baffles are ceil(984.29) = 985 long: the same diagonal).
TEST(PartShapeTest, ACornerTopAndBottomHaveTheirFrontCornerCutAt45Degrees)
{
    VivData viv = BoardModel(CORNER);
    viv.m_width = 796;
    viv.m_side_baffle = 100;
    const std::vector<PlanPart> boards = GetPlanParts(&viv).boards;
    for (PartKind kind : {PART_TOP, PART_BOTTOM}) {
        SCOPED_TRACE(GetPartName(kind));
        const PlanPart plate = FindPart(boards, kind);
        EXPECT_EQ(796, plate.width);
        EXPECT_EQ(796, plate.height);
        ASSERT_EQ(5u, plate.outline.size());
        const std::vector<double> angles = kvistborg::plan::OutlineAngles(plate.outline);
        const std::vector<double> edges = kvistborg::plan::OutlineEdges(plate.outline);
        const std::vector<double> expectedAngles = {90, 135, 135, 90, 90};
        const std::vector<double> expectedEdges = {100, 984.29, 100, 796, 796};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(expectedAngles[i], angles[i], 0.005) << i;
            EXPECT_NEAR(expectedEdges[i], edges[i], 0.005) << i;
        }
    }
    EXPECT_EQ(985, FindPart(boards, PART_UPPERBAFFLE).height);
    Translate::SetLanguage(EN);
    EXPECT_EQ(wxString::FromUTF8("angles 90°, 135°, 135°, 90°, 90°; edges 100, 984.3, 100, 796, 796 mm"),
              kvistborg::plan::DescribeShape(FindPart(boards, PART_TOP).outline, 0, false));
    Translate::SetLanguage(EN);
}

// A leaning pane or baffle is said to lean, in both languages. The slant of
// 100 over a height of 500 leans atan(100 / 500) = 11.31° from upright,
// written with one decimal: 11.3 (11,3 in Swedish).
TEST(PartShapeTest, ALeaningPartIsSaidToLeanFromUpright)
{
    VivData viv = BoardModel(SLANT);
    viv.m_depth = 600;
    viv.m_height = 500;
    viv.m_slant = 100;
    const PlanParts parts = GetPlanParts(&viv);
    const PlanPart pane = FindPart(parts.glass, PART_FRONT);
    const PlanPart baffle = FindPart(parts.boards, PART_UPPERBAFFLE);
    ASSERT_NEAR(11.31, baffle.lean, 0.005);
    const struct {
        const char* name;
        language_t language;
        const PlanPart* part;
        bool glass;
        const char* text;
    } cases[] = {
        {"English baffle", EN, &baffle, false, "leans 11.3° from upright"},
        {"Swedish baffle", SV, &baffle, false, "lutar 11,3° från lodrätt"},
        {"English pane", EN, &pane, true, "angled edge, leans 11.3° from upright"},
        {"Swedish pane", SV, &pane, true, "vinklad kant, lutar 11,3° från lodrätt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Translate::SetLanguage(c.language);
        EXPECT_EQ(wxString::FromUTF8(c.text),
                  kvistborg::plan::DescribeShape(c.part->outline, c.part->lean, c.glass, c.part->bevel));
        // The file keeps the number, whatever the language.
        EXPECT_EQ("11.31", kvistborg::plan::AngleCell(c.part->outline, c.part->lean, c.part->bevel));
    }
    Translate::SetLanguage(EN);
}

// A corner vivarium's front baffles run along the diagonal front, which
// turns 45° from each side baffle. The side baffle ends square (its end a
// plane across its length); the front baffle's end lies against it in the
// same plane, so it is cut 45° from square through the thickness: a bevel.
// Its outer face runs the listed length L from the end of one side baffle
// to the other (the diagonal of the top and bottom); its inner face, t
// further in, is t x tan 45° = t shorter at each end: L - 2t.
//   796 wide, side baffles 100, 11 mm, no frame (the starting size):
//     L = ceil(696 x sqrt(2)) = ceil(984.29) = 985, inner 985 - 22 = 963.
//   1200 wide, side baffles 100, 11 mm:
//     L = ceil(1100 x sqrt(2)) = ceil(1555.63) = 1556, inner 1534.
//   1000 wide, side baffles 200, 16 mm, with a frame:
//     L = ceil(800 x sqrt(2)) = ceil(1131.37) = 1132, inner 1132 - 32 = 1100.
TEST(PartShapeTest, ACornerFrontBafflesEndsAreBevelled45DegreesToMeetTheSideBaffles)
{
    const struct {
        const char* name;
        double width, sideBaffle, thickness;
        bool frame;
        int length, inner;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"starting size", 796, 100, 11, false, 985, 963,
         "ends bevelled 45° through the thickness; outer face 985, inner face 963 mm",
         "ändarna snedsågade 45° genom tjockleken; yttersida 985, insida 963 mm"},
        {"1200 wide", 1200, 100, 11, false, 1556, 1534,
         "ends bevelled 45° through the thickness; outer face 1556, inner face 1534 mm",
         "ändarna snedsågade 45° genom tjockleken; yttersida 1556, insida 1534 mm"},
        {"with a frame", 1000, 200, 16, true, 1132, 1100,
         "ends bevelled 45° through the thickness; outer face 1132, inner face 1100 mm",
         "ändarna snedsågade 45° genom tjockleken; yttersida 1132, insida 1100 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VivData viv = BoardModel(CORNER);
        viv.m_width = c.width;
        viv.m_side_baffle = c.sideBaffle;
        viv.m_thickness = c.thickness;
        viv.m_truss = c.frame;
        const std::vector<PlanPart> boards = GetPlanParts(&viv).boards;
        for (PartKind kind : {PART_UPPERBAFFLE, PART_LOWERBAFFLE}) {
            SCOPED_TRACE(GetPartName(kind));
            const PlanPart baffle = FindPart(boards, kind);
            EXPECT_EQ(c.length, baffle.height);
            // A bevel is no shape of the face: nothing to draw, no lean.
            EXPECT_TRUE(baffle.outline.empty());
            EXPECT_EQ(0, baffle.lean);
            EXPECT_EQ(45, baffle.bevel.angle);
            EXPECT_NEAR(c.length, baffle.bevel.outer, 1e-9);
            EXPECT_NEAR(c.inner, baffle.bevel.inner, 1e-9);
            EXPECT_EQ("45", kvistborg::plan::AngleCell(baffle.outline, baffle.lean, baffle.bevel));
            Translate::SetLanguage(EN);
            EXPECT_EQ(wxString::FromUTF8(c.english),
                      kvistborg::plan::DescribeShape(baffle.outline, baffle.lean, false, baffle.bevel));
            Translate::SetLanguage(SV);
            EXPECT_EQ(wxString::FromUTF8(c.swedish),
                      kvistborg::plan::DescribeShape(baffle.outline, baffle.lean, false, baffle.bevel));
            Translate::SetLanguage(EN);
        }
        // The side baffles and the walls end square.
        for (PartKind kind : {PART_LEFTSIDEBAFFLE, PART_RIGHTSIDEBAFFLE, PART_LEFTSIDE, PART_RIGHTSIDE})
            EXPECT_EQ(0, FindPart(boards, kind).bevel.angle) << GetPartName(kind);
    }
}

// Where the same front is glass (a glass vivarium), its panes are set in
// silicone with square edges, and a rectangular or slanting vivarium's
// baffles meet nothing at an angle: no bevel.
TEST(PartShapeTest, OnlyBoardBafflesOfACornerAreBevelled)
{
    const struct {
        const char* name;
        type_t type;
        surface_t surface;
    } cases[] = {
        {"glass corner", CORNER, GLASS},
        {"rectangular", NORMAL, OSB},
        {"slanting", SLANT, OSB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VivData viv = BoardModel(c.type);
        viv.m_surface = c.surface;
        const PlanParts parts = GetPlanParts(&viv);
        for (const std::vector<PlanPart>* list : {&parts.boards, &parts.glass})
            for (const PlanPart& p : *list)
                EXPECT_EQ(0, p.bevel.angle) << GetPartName(p.kind);
        EXPECT_FALSE(parts.boards.empty() && parts.glass.empty());
    }
}

}  // namespace

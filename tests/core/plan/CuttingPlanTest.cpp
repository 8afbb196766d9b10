#include "core/plan/CuttingPlan.h"
#include "core/packing/RectPrinter.h"
#include "core/model/ModelTestSupport.h"
#include "core/model/VivData.h"
#include "core/text/Translate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

typedef std::pair<int, int> Size;

std::vector<Size> Sizes(const std::vector<PlanPart>& parts)
{
    std::vector<Size> sizes;
    for (const PlanPart& part : parts)
        sizes.emplace_back(part.width, part.height);
    return sizes;
}

std::vector<PartKind> Kinds(const std::vector<PlanPart>& parts)
{
    std::vector<PartKind> kinds;
    for (const PlanPart& part : parts)
        kinds.push_back(part.kind);
    return kinds;
}

bool SawCutApart(const Rect& a, const Rect& b, int blade)
{
    return a.x + a.width + blade <= b.x || b.x + b.width + blade <= a.x || a.y + a.height + blade <= b.y ||
           b.y + b.height + blade <= a.y;
}

int64_t Area(const Rect& r)
{
    return int64_t(r.width) * r.height;
}

// Everything a plan must hold, as text naming the first fault: every part
// once, as its own size, on its board and a blade away from every other;
// an edge-to-edge board's cuts, replayed, leave exactly its parts and
// offcuts; the figures add up.
std::string PlanFault(const CuttingPlan& plan, const std::vector<PlanPart>& parts, const PlanSettings& s)
{
    std::vector<int> seen(parts.size(), 0);
    int cuts = 0;
    int64_t partArea = 0;
    for (size_t k = 0; k < plan.boards.size(); ++k) {
        const PlanBoard& board = plan.boards[k];
        const std::string where = "board " + std::to_string(k) + ": ";
        if (board.parts.empty())
            return where + "empty";
        for (size_t i = 0; i < board.parts.size(); ++i) {
            const PlacedPart& p = board.parts[i];
            const Rect& r = p.rect;
            ++seen.at(p.part);
            const PlanPart& part = parts[p.part];
            const Size placed = p.turned ? Size(r.height, r.width) : Size(r.width, r.height);
            if (placed != Size(part.width, part.height))
                return where + "part " + std::to_string(p.part) + " has another size";
            if (r.x < 0 || r.y < 0 || r.x + r.width > s.width || r.y + r.height > s.height)
                return where + "part " + std::to_string(p.part) + " leaves the board";
            for (size_t j = i + 1; j < board.parts.size(); ++j)
                if (!SawCutApart(r, board.parts[j].rect, s.blade))
                    return where + "parts closer than the blade";
            partArea += Area(r);
        }
        if (s.edgeToEdge && !board.edgeToEdge)
            return where + "not edge to edge";
        if (board.edgeToEdge) {
            std::vector<Rect> expected;
            for (const PlacedPart& p : board.parts)
                expected.push_back(p.rect);
            expected.insert(expected.end(), board.offcuts.begin(), board.offcuts.end());
            std::vector<Rect> pieces = ReplayCuts(board, s.width, s.height, s.blade);
            auto order = [](const Rect& a, const Rect& b) {
                return std::tie(a.x, a.y, a.width, a.height) < std::tie(b.x, b.y, b.width, b.height);
            };
            std::sort(expected.begin(), expected.end(), order);
            std::sort(pieces.begin(), pieces.end(), order);
            if (expected != pieces)
                return where + "the cuts do not give its parts and offcuts";
        }
        cuts += static_cast<int>(board.cuts.size());
    }
    for (size_t i = 0; i < seen.size(); ++i)
        if (seen[i] != 1)
            return "part " + std::to_string(i) + " placed " + std::to_string(seen[i]) + " times";
    if (cuts != plan.cutCount)
        return "cut count";
    const double boards = double(s.width) * s.height * plan.boards.size();
    if (std::abs(plan.utilisation - partArea / boards) > 1e-9 || std::abs(plan.waste - (boards - partArea) / 1e6) > 1e-9)
        return "utilisation or waste";
    return std::string();
}

int FreeBoards(const CuttingPlan& plan)
{
    int free = 0;
    for (const PlanBoard& board : plan.boards)
        free += board.edgeToEdge ? 0 : 1;
    return free;
}

// The order plans are ranked in; true when `a` is at least as good as `b`.
bool NoWorse(const CuttingPlan& a, const CuttingPlan& b)
{
    if (a.boards.size() != b.boards.size())
        return a.boards.size() < b.boards.size();
    if (FreeBoards(a) != FreeBoards(b))
        return FreeBoards(a) < FreeBoards(b);
    if (a.cutCount != b.cutCount)
        return a.cutCount < b.cutCount;
    return a.largestOffcut >= b.largestOffcut;
}

// Everything about a result: each plan sound, the first never beaten by a
// later one, no two alike, and at least the area bound of boards.
void CheckResult(const PlanResult& result, const std::vector<PlanPart>& parts, const PlanSettings& s)
{
    ASSERT_TRUE(result.misfits.empty());
    ASSERT_FALSE(result.plans.empty());
    ASSERT_LE(result.plans.size(), size_t(kMaxPlans));
    int64_t grownArea = 0;
    for (const PlanPart& p : parts)
        grownArea += int64_t(p.width + s.blade) * (p.height + s.blade);
    const int64_t board = int64_t(s.width + s.blade) * (s.height + s.blade);
    EXPECT_EQ((grownArea + board - 1) / board, result.lowerBound);
    for (size_t i = 0; i < result.plans.size(); ++i) {
        SCOPED_TRACE("plan " + std::to_string(i));
        EXPECT_EQ("", PlanFault(result.plans[i], parts, s));
        EXPECT_GE(result.plans[i].boards.size(), size_t(result.lowerBound));
        if (i > 0) {
            EXPECT_TRUE(NoWorse(result.plans[i - 1], result.plans[i]));
        }
    }
}

class CuttingPlanTest : public testing::Test {
protected:
    CuttingPlanTest()
    {
        SetStartingValues(m_viv);
        Translate::SetLanguage(EN);
    }

    VivData m_viv;
};

}  // namespace

TEST_F(CuttingPlanTest, PanelsPerTypeWithTheirNames)
{
    struct Case {
        const char* name;
        type_t type;
        surface_t surface;
        double width;
        double slant;
        std::vector<Size> boards;
        std::vector<PartKind> kinds;
        std::vector<Size> glass;
    };
    const Case cases[] = {
        {"rectangular", NORMAL, OSB, 796, 0,
         {{796, 560}, {796, 560}, {774, 458}, {560, 458}, {560, 458}, {89, 774}, {89, 774}},
         {PART_BOTTOM, PART_TOP, PART_BACK, PART_LEFTSIDE, PART_RIGHTSIDE, PART_UPPERBAFFLE, PART_LOWERBAFFLE},
         {{423, 258}, {423, 258}}},
        // the sides turned: their height lies along the board's width
        {"slanting front", SLANT, OSB, 796, 100,
         {{796, 560}, {796, 460}, {774, 458}, {89, 796}, {89, 796}, {458, 549}, {458, 549}},
         {PART_BOTTOM, PART_TOP, PART_BACK, PART_UPPERBAFFLE, PART_LOWERBAFFLE, PART_LEFTSIDE, PART_RIGHTSIDE},
         {{796, 268}}},
        {"corner", CORNER, OSB, 796, 0,
         {{796, 796}, {796, 796}, {89, 985}, {89, 985}, {785, 458}, {774, 458}, {89, 458}, {89, 458}},
         {PART_BOTTOM, PART_TOP, PART_UPPERBAFFLE, PART_LOWERBAFFLE, PART_LEFTSIDE, PART_RIGHTSIDE,
          PART_LEFTSIDEBAFFLE, PART_RIGHTSIDEBAFFLE},
         {{492, 258}, {492, 258}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_viv.m_type = c.type;
        m_viv.m_surface = c.surface;
        m_viv.m_width = c.width;
        m_viv.m_slant = c.slant;
        const PlanParts parts = GetPlanParts(&m_viv);
        EXPECT_EQ(c.boards, Sizes(parts.boards));
        EXPECT_EQ(c.kinds, Kinds(parts.boards));
        EXPECT_EQ(c.glass, Sizes(parts.glass));
        for (const PlanPart& pane : parts.glass)
            EXPECT_EQ(PART_FRONT, pane.kind);
    }
}

TEST_F(CuttingPlanTest, GlassBoardsAndAquariumsAreAllGlass)
{
    for (type_t type : {NORMAL, AQUARIUM}) {
        SCOPED_TRACE(type);
        m_viv.m_type = type;
        m_viv.m_surface = type == AQUARIUM ? OSB : GLASS;
        VivData boards;
        SetStartingValues(boards);
        boards.m_type = type;
        boards.m_surface = m_viv.m_surface;
        const PlanParts parts = GetPlanParts(&m_viv);
        EXPECT_TRUE(parts.boards.empty());
        // Every panel the boards would have had, then the front panes.
        m_viv.m_surface = OSB;
        const std::vector<PlanPart> panels = GetPlanParts(&m_viv).boards;
        ASSERT_GE(parts.glass.size(), panels.size());
        EXPECT_TRUE(std::equal(panels.begin(), panels.end(), parts.glass.begin(), [](const PlanPart& a, const PlanPart& b) {
            return a.kind == b.kind;
        }));
    }
}

TEST_F(CuttingPlanTest, PartNamesFollowTheInterfaceLanguage)
{
    EXPECT_EQ("Upper baffle", GetPartName(PART_UPPERBAFFLE));
    Translate::SetLanguage(SV);
    EXPECT_EQ(wxString::FromUTF8("Övre list"), GetPartName(PART_UPPERBAFFLE));
    Translate::SetLanguage(EN);
}

TEST(CuttingPlanMisfitTest, PartsThatFitNoBoardAreNamedAndNothingIsPlanned)
{
    struct Case {
        const char* name;
        PlanSettings settings;
        std::vector<PlanPart> parts;
        std::vector<int> misfits;
    };
    const Case cases[] = {
        {"3000 mm bottom", {1200, 2400, 3, true}, {{PART_BACK, 700, 300}, {PART_BOTTOM, 3000, 560}}, {1}},
        {"fits only turned", {2400, 1200, 3, true}, {{PART_BOTTOM, 1000, 2000}}, {}},
        {"exactly the board, blade aside", {1200, 2400, 3, false}, {{PART_BOTTOM, 1200, 2400}}, {}},
        {"board of 0 x 0", {0, 0, 3, true}, {{PART_TOP, 1, 1}}, {0}},
        {"wider than the board both ways", {1200, 2400, 0, true}, {{PART_TOP, 1201, 1201}, {PART_BACK, 5, 5}}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanResult result = MakePlans(c.parts, c.settings);
        EXPECT_EQ(c.misfits, result.misfits);
        EXPECT_EQ(c.misfits.empty(), !result.plans.empty());
    }
}

TEST(CuttingPlanEmptyTest, NothingToCutGivesNoPlanAndNoComplaint)
{
    const PlanResult result = MakePlans({}, DefaultBoardSettings());
    EXPECT_TRUE(result.misfits.empty());
    EXPECT_TRUE(result.plans.empty());
    EXPECT_EQ(0, GetBoardsPrice(nullptr, 100));
}

// A small table of constructions: each plan sound, ranked and distinct, in
// both modes; the first plan of the edge-to-edge mode never uses more boards
// than any free layout found.
TEST_F(CuttingPlanTest, ConstructionsGiveSoundRankedPlans)
{
    struct Case {
        const char* name;
        type_t type;
        double width, height, depth, thickness;
    };
    const Case cases[] = {
        {"starting vivarium", NORMAL, 796, 494, 560, 18},
        // once had a 1 mm gap where the blade needs 3
        {"700 x 300 x 350, 18 thick", NORMAL, 700, 300, 350, 18},
        {"starting vivarium as a corner", CORNER, 796, 494, 560, 18},
        {"slanting", SLANT, 1000, 600, 500, 12},
        {"large rectangular", NORMAL, 1500, 800, 700, 22},
        {"tall corner", CORNER, 1100, 1400, 800, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_viv.m_type = c.type;
        m_viv.m_width = c.width;
        m_viv.m_height = c.height;
        m_viv.m_depth = c.depth;
        m_viv.m_thickness = c.thickness;
        const std::vector<PlanPart> parts = GetPlanParts(&m_viv).boards;
        PlanSettings edge = DefaultBoardSettings();
        PlanSettings free = edge;
        free.edgeToEdge = false;
        const PlanResult a = MakePlans(parts, edge, std::chrono::seconds(5));
        const PlanResult b = MakePlans(parts, free, std::chrono::seconds(5));
        CheckResult(a, parts, edge);
        CheckResult(b, parts, free);
        EXPECT_TRUE(a.complete);
        EXPECT_TRUE(a.provenMinimal);
        for (const CuttingPlan& plan : b.plans)
            EXPECT_LE(a.plans[0].boards.size(), plan.boards.size());
    }
}

// With edge-to-edge cuts off, a free layout has no cut list and so no
// counted cuts; it must not come first merely for that when an edge-to-edge
// plan with as many boards is offered. Every type, small to large.
TEST_F(CuttingPlanTest, FreeLayoutsDoNotWinOnUncountedCuts)
{
    int compared = 0;
    for (type_t type : {NORMAL, SLANT, CORNER, AQUARIUM})
        for (double width : {400.0, 796.0, 1500.0})
            for (double thickness : {8.0, 18.0}) {
                SCOPED_TRACE(std::to_string(int(type)) + " " + std::to_string(int(width)) + " " +
                             std::to_string(int(thickness)));
                m_viv.m_type = type;
                m_viv.m_width = width;
                m_viv.m_height = width * 0.6;
                m_viv.m_depth = width * 0.55;
                m_viv.m_slant = m_viv.m_depth / 4;
                m_viv.m_side_baffle = width / 6;
                m_viv.m_thickness = thickness;
                const PlanParts parts = GetPlanParts(&m_viv);
                const std::vector<PlanPart>& list = parts.boards.empty() ? parts.glass : parts.boards;
                PlanSettings s = parts.boards.empty() ? DefaultGlassSettings() : DefaultBoardSettings();
                s.edgeToEdge = false;
                const PlanResult result = MakePlans(list, s, std::chrono::seconds(5));
                if (!result.misfits.empty())
                    continue;  // a large corner's panel may not fit the sheet
                CheckResult(result, list, s);
                const size_t fewest = result.plans[0].boards.size();
                for (const CuttingPlan& plan : result.plans)
                    if (plan.boards.size() == fewest && FreeBoards(plan) == 0) {
                        ++compared;
                        EXPECT_EQ(0, FreeBoards(result.plans[0]));
                    }
            }
    EXPECT_GT(compared, 0);
}

// The starting vivarium switched to a corner: its panels' area fits one
// board, and the plan shown uses one.
TEST_F(CuttingPlanTest, StartingCornerNeedsOneBoard)
{
    m_viv.m_type = CORNER;
    const std::vector<PlanPart> parts = GetPlanParts(&m_viv).boards;
    int64_t area = 0;
    for (const PlanPart& p : parts)
        area += int64_t(p.width + 3) * (p.height + 3);
    ASSERT_LE(area, int64_t(1203) * 2403);
    // What the search finds, not how fast (the benchmark times it): a
    // loaded machine must not cut it short.
    const PlanResult result = MakePlans(parts, DefaultBoardSettings(), std::chrono::seconds(5));
    ASSERT_FALSE(result.plans.empty());
    EXPECT_EQ(1u, result.plans[0].boards.size());
    EXPECT_TRUE(result.provenMinimal);
}

TEST(CuttingPlanPropertyTest, RandomPartListsGiveSoundPlans)
{
    std::mt19937 random(4711);
    auto draw = [&random](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
    const PartKind kinds[] = {PART_BOTTOM, PART_BACK, PART_LEFTSIDE, PART_UPPERBAFFLE};
    for (int run = 0; run < 300; ++run) {
        PlanSettings s = {draw(400, 2500), draw(400, 2500), draw(0, 6), run % 3 != 0};
        std::vector<PlanPart> parts;
        const int count = draw(1, 10);
        for (int i = 0; i < count; ++i)
            parts.push_back({kinds[i % 4], draw(1, s.width), draw(1, std::min(s.height, 900))});
        SCOPED_TRACE("run " + std::to_string(run));
        CheckResult(MakePlans(parts, s, std::chrono::seconds(5)), parts, s);
        if (HasFatalFailure())
            return;
    }
}

// Two parts that each need most of a board's width: the only plans that
// use one board put them above each other; the search finds the fewest
// boards even when the heuristics miss it.
TEST(CuttingPlanSearchTest, FewestBoardsIsFoundAndProven)
{
    const PlanSettings s = {1000, 1000, 0, true};
    // Four 500 x 500 and one 1000 x 500 too many for one board: two boards.
    const std::vector<PlanPart> parts = {{PART_TOP, 600, 400}, {PART_TOP, 400, 600}, {PART_BACK, 400, 400},
                                         {PART_BACK, 600, 600}, {PART_BOTTOM, 1000, 10}};
    const PlanResult result = MakePlans(parts, s, std::chrono::seconds(5));
    CheckResult(result, parts, s);
    // 600x400, 400x600, 400x400 and 600x600 tile the board exactly; the
    // strip of 10 needs a second one.
    EXPECT_EQ(2u, result.plans[0].boards.size());
    EXPECT_TRUE(result.provenMinimal);
}

// Lists too long for the exhaustive search, as a build list of several
// constructions gives, with the saw's kerf. Sixteen 298 x 598 would tile
// a 1200 x 2400 board four by four without kerf (1192 x 2392), but with a
// 3 mm blade each needs 301 x 601 and sixteen of those exceed the grown
// board's 1203 x 2403 in area: two boards. Twenty 297 x 597 need
// 300 x 600 each, sixteen a board: two boards.
TEST(CuttingPlanSearchTest, LongListsWithKerfGetTheirFewestBoards)
{
    struct Case {
        const char* name;
        PlanPart part;
        int count;
        size_t boards;
    };
    const Case cases[] = {
        {"kerf pushes sixteen over one board", {PART_BACK, 298, 598}, 16, 2},
        {"sixteen a board with kerf, twenty need two", {PART_BACK, 597, 297}, 20, 2},
        {"forty 297 x 597, three boards", {PART_LEFTSIDE, 297, 597}, 40, 3},
    };
    const PlanSettings s = DefaultBoardSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<PlanPart> parts(c.count, c.part);
        const PlanResult result = MakePlans(parts, s, std::chrono::seconds(5));
        CheckResult(result, parts, s);
        EXPECT_EQ(c.boards, result.plans[0].boards.size());
        EXPECT_TRUE(result.provenMinimal);
    }
}

// A long list with no deadline on a worker thread, cancelled by the caller:
// the plans found so far are given, sound, and the result says it is not
// complete unless the search proved its plan first.
TEST(CuttingPlanSearchTest, CancelledLongListGivesThePlansSoFar)
{
    std::mt19937 random(99);
    std::vector<PlanPart> parts;
    for (int i = 0; i < 120; ++i)
        parts.push_back({PART_BACK, 150 + static_cast<int>(random() % 900), 100 + static_cast<int>(random() % 600)});
    const PlanSettings s = DefaultBoardSettings();
    std::atomic<bool> cancel(true);
    kvistborg::packing::SearchControl control;
    control.cancel = &cancel;
    const PlanResult result = MakePlans(parts, s, control);
    CheckResult(result, parts, s);
    EXPECT_EQ(result.complete, result.provenMinimal);
}

TEST(CuttingPlanSearchTest, AtTheTimeLimitTheBestPlanFoundIsGiven)
{
    std::vector<PlanPart> parts;
    for (int i = 0; i < 12; ++i)
        parts.push_back({PART_BACK, 330 + 7 * i, 410 - 5 * i});
    const PlanSettings s = {1000, 1000, 3, true};
    const PlanResult result = MakePlans(parts, s, std::chrono::milliseconds(0));
    CheckResult(result, parts, s);
    // Each part, grown by the blade, is over a third of the 1003 mm board
    // each way (333..410 x 358..413, either way round): four a board at
    // most, so three boards, where the area allows two. With no time the
    // exhaustive search gives up, yet the bound on such parts proves the
    // three boards the heuristics find.
    EXPECT_EQ(2, result.lowerBound);
    EXPECT_EQ(3u, result.plans[0].boards.size());
    EXPECT_FALSE(result.complete);
    EXPECT_TRUE(result.provenMinimal);
}

TEST(CuttingPlanCutsTest, CutsRunAcrossTheWholeBoardFirst)
{
    // Two strips across a board, the lower one cut in two.
    const PlanSettings s = {1000, 1000, 4, true};
    const std::vector<PlanPart> parts = {{PART_BOTTOM, 1000, 500}, {PART_TOP, 498, 496}, {PART_BACK, 498, 496}};
    const PlanResult result = MakePlans(parts, s, std::chrono::seconds(5));
    CheckResult(result, parts, s);
    const PlanBoard& board = result.plans[0].boards.at(0);
    ASSERT_FALSE(board.cuts.empty());
    // The first cut divides the whole board, edge to edge.
    const Cut& first = board.cuts[0];
    EXPECT_EQ(0, first.horizontal ? first.x : first.y);
    EXPECT_EQ(1000, first.length);
    // Parts 500 high and 496 high with a 4 mm kerf between fill the height:
    // the three parts come from two cuts.
    EXPECT_EQ(2, result.plans[0].cutCount);
}

TEST(CuttingPlanGlassTest, OrderListCountsEqualPanes)
{
    const std::vector<PlanPart> panes = {{PART_FRONT, 423, 280}, {PART_FRONT, 423, 280}, {PART_BACK, 760, 456}};
    const std::vector<GlassOrderLine> lines = GetGlassOrder(panes, 50);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(PART_FRONT, lines[0].kind);
    EXPECT_EQ(2, lines[0].count);
    EXPECT_DOUBLE_EQ(2 * 0.423 * 0.280, lines[0].area);
    EXPECT_DOUBLE_EQ(lines[0].area * 50, lines[0].price);
    EXPECT_EQ(1, lines[1].count);
    EXPECT_EQ(760, lines[1].width);
}

TEST(CuttingPlanGlassTest, GlassSheetsHaveNoKerfAndCutEdgeToEdge)
{
    const PlanSettings s = DefaultGlassSettings();
    EXPECT_EQ(0, s.blade);
    EXPECT_TRUE(s.edgeToEdge);
    // Three panes that tile the sheet's width exactly: no kerf between them.
    const std::vector<PlanPart> panes = {{PART_FRONT, 850, 1605}, {PART_FRONT, 850, 1605}, {PART_BACK, 850, 1605}};
    const PlanResult result = MakePlans(panes, s, std::chrono::seconds(5));
    CheckResult(result, panes, s);
    EXPECT_EQ(1u, result.plans[0].boards.size());
    EXPECT_EQ(2, result.plans[0].cutCount);
}

// Many constructions planned together: never more boards than one by one,
// every part of every copy placed once and labelled, the lumber and
// shopping lists added up, the CSV's construction column.
#include "core/batch/Batch.h"

#include "core/lists/Lists.h"
#include "core/model/VivData.h"
#include "core/plan/CuttingPlan.h"
#include "core/text/Translate.h"
#include "support/StartingValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

using namespace kvistborg::batch;

namespace {

VivData Starting()
{
    VivData m;
    SetStartingValues(m);
    return m;
}

// A small box of OSB: its panels take well under half a 1200 x 2400 board.
VivData Small()
{
    VivData m = Starting();
    m.m_type = NORMAL;
    m.m_surface = OSB;
    m.m_width = 400;
    m.m_height = 300;
    m.m_depth = 300;
    m.m_thickness = 12;
    m.m_truss = false;
    return m;
}

VivData Aquarium()
{
    VivData m = Starting();
    m.m_type = AQUARIUM;
    m.m_width = 600;
    m.m_height = 400;
    m.m_depth = 350;
    return m;
}

VivData WithFrame()
{
    VivData m = Starting();
    m.m_type = NORMAL;
    m.m_truss = true;
    return m;
}

int64_t Area(const std::vector<PlanPart>& parts)
{
    int64_t a = 0;
    for (const PlanPart& p : parts)
        a += int64_t(p.width) * p.height;
    return a;
}

// The boards one copy needs when planned alone, as the Boards page plans it.
int AloneBoards(const VivData& m)
{
    const ListSettings s = GetListSettings(m);
    const PlanResult r = MakePlans(GetPlanParts(&m).boards, {s.boardWidth, s.boardHeight, s.blade, s.edgeToEdge});
    return r.plans.empty() ? 0 : static_cast<int>(r.plans.front().boards.size());
}

class BatchTest : public testing::Test {
protected:
    void SetUp() override { Translate::SetLanguage(EN); }
};

// --- Never more boards than one by one ---------------------------------------

struct CopiesCase {
    const char* name;
    VivData (*make)();
    int count;
};

const CopiesCase kCopies[] = {
    {"OneStarting", Starting, 1},   {"TwoStarting", Starting, 2}, {"SixStarting", Starting, 6},
    {"SixSmall", Small, 6},         {"ThreeAquariums", Aquarium, 3}, {"FourFramed", WithFrame, 4},
};

class CopiesTest : public BatchTest, public testing::WithParamInterface<CopiesCase> {};

TEST_P(CopiesTest, UseNoMoreBoardsThanTheCopiesPlannedAlone)
{
    const CopiesCase& c = GetParam();
    const VivData m = c.make();
    BatchControl control;
    control.perPlan = std::chrono::milliseconds(300);
    const BatchPlan plan = PlanBatch({{"Copy", m, c.count}}, control);
    EXPECT_EQ(plan.BoardsOneByOne(SheetKind::Board), c.count * AloneBoards(m));
    EXPECT_LE(plan.Boards(SheetKind::Board), c.count * AloneBoards(m));
    for (const SheetGroup& g : plan.groups) {
        EXPECT_LE(g.Sheets(), g.oneByOne) << g.Title();
        // No plan beats the area of its parts.
        const int64_t sheet = int64_t(g.sheet.width) * g.sheet.height;
        EXPECT_GE(int64_t(g.Sheets()) * sheet, Area(g.parts)) << g.Title();
    }
    EXPECT_LE(plan.Battens(), plan.battensOneByOne);
}

INSTANTIATE_TEST_SUITE_P(Batches, CopiesTest, testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchTest, SixSmallBoxesShareBoardsAndSaySo)
{
    const VivData m = Small();
    const std::vector<PlanPart> parts = GetPlanParts(&m).boards;
    // One box's panels take less than half a board (checked here, not
    // assumed): six of them fit the area of three boards.
    const int64_t board = 1200LL * 2400;
    ASSERT_LT(Area(parts) * 2, board);
    ASSERT_EQ(AloneBoards(m), 1);

    const BatchPlan plan = PlanBatch({{"Box", m, 6}});
    EXPECT_EQ(plan.BoardsOneByOne(SheetKind::Board), 6);
    EXPECT_LE(plan.Boards(SheetKind::Board), 3);
    const int saved = 6 - plan.Boards(SheetKind::Board);
    EXPECT_EQ(SavingLine(plan).BeforeFirst(';'), wxString::Format("%d boards fewer than planned one by one", saved));
    Translate::SetLanguage(SV);
    EXPECT_EQ(SavingLine(plan).BeforeFirst(';'), wxString::Format(wxString::FromUTF8("%d skivor färre än planerat en i taget"), saved));
}

TEST_F(BatchTest, OneCopySavesNothingAndSaysSo)
{
    const BatchPlan plan = PlanBatch({{"Alone", Starting(), 1}});
    EXPECT_EQ(plan.Boards(SheetKind::Board), plan.BoardsOneByOne(SheetKind::Board));
    EXPECT_TRUE(SavingLine(plan).StartsWith("As many boards as planned one by one"));
}

TEST_F(BatchTest, ACancelledSearchStillGivesAWholePlanNoWorseThanOneByOne)
{
    std::atomic<bool> cancel{true};
    BatchControl control;
    control.cancel = &cancel;
    const BatchPlan plan = PlanBatch({{"A", Starting(), 5}, {"B", Small(), 4}}, control);
    EXPECT_TRUE(plan.cancelled);
    for (const SheetGroup& g : plan.groups) {
        EXPECT_LE(g.Sheets(), g.oneByOne);
        std::multiset<int> placed;
        for (const PlanBoard& b : g.plan.boards)
            for (const PlacedPart& p : b.parts)
                placed.insert(p.part);
        EXPECT_EQ(placed.size(), g.parts.size()) << g.Title();
        EXPECT_EQ(std::set<int>(placed.begin(), placed.end()).size(), g.parts.size()) << "each part once";
    }
}

// --- Labels and counts ---------------------------------------------------------

TEST_F(BatchTest, EveryPartOfEveryCopyIsPlacedOnceUnderItsLabel)
{
    const VivData a = Starting();
    const VivData b = Small();
    const BatchPlan plan = PlanBatch({{"Gecko", a, 6}, {"Frog", b, 1}});
    const PlanParts pa = GetPlanParts(&a), pb = GetPlanParts(&b);

    size_t boardParts = 0, glassParts = 0;
    std::map<wxString, int> labels;
    for (const SheetGroup& g : plan.groups) {
        ASSERT_EQ(g.labels.size(), g.parts.size());
        (g.kind == SheetKind::Board ? boardParts : glassParts) += g.parts.size();
        size_t placed = 0;
        for (const PlanBoard& board : g.plan.boards) {
            placed += board.parts.size();
            for (const PlacedPart& p : board.parts)
                ++labels[g.labels[p.part]];
        }
        EXPECT_EQ(placed, g.parts.size()) << g.Title();
    }
    EXPECT_EQ(boardParts, 6 * pa.boards.size() + pb.boards.size());
    EXPECT_EQ(glassParts, 6 * pa.glass.size() + pb.glass.size());

    const wxString dot = wxString::FromUTF8(" \u00B7 ");
    EXPECT_EQ(labels["Gecko 2/6" + dot + "Left side"], 1);
    EXPECT_EQ(labels["Gecko 6/6" + dot + "Bottom"], 1);
    EXPECT_EQ(labels["Frog" + dot + "Bottom"], 1) << "a single copy carries its name alone";
    EXPECT_EQ(labels["Gecko 7/6" + dot + "Bottom"], 0);
    // The front panes: two per copy of a vivarium with sliding panes.
    EXPECT_EQ(labels["Gecko 3/6" + dot + "Front"], 2);
}

TEST_F(BatchTest, GlassIsPlannedPerThickness)
{
    VivData m = Starting();
    m.m_type = AQUARIUM;
    m.m_thickness = 8;
    m.m_front_glass = 10;
    const BatchPlan plan = PlanBatch({{"Tank", m, 2}});
    std::set<double> thicknesses;
    for (const SheetGroup& g : plan.groups) {
        EXPECT_EQ(g.kind, SheetKind::Glass) << "an aquarium is all glass";
        thicknesses.insert(g.thickness);
        for (size_t i = 0; i < g.parts.size(); ++i)
            EXPECT_EQ(g.parts[i].kind == PART_FRONT, g.thickness == 10) << g.labels[i];
    }
    EXPECT_EQ(thicknesses, (std::set<double>{8, 10}));
}

TEST_F(BatchTest, LumberHoldsEveryPieceOfEveryCopy)
{
    const VivData m = WithFrame();
    const std::vector<LumberGroup> alone = GetLumberList(&m, GetListSettings(m));
    size_t pieces = 0;
    for (const LumberGroup& g : alone)
        for (const Batten& b : g.battens)
            pieces += b.pieces.size();
    ASSERT_GT(pieces, 0u);

    const BatchPlan plan = PlanBatch({{"Framed", m, 3}});
    size_t together = 0;
    for (const LumberGroup& g : plan.lumber)
        for (const Batten& b : g.battens) {
            together += b.pieces.size();
            for (const BattenPiece& p : b.pieces)
                EXPECT_TRUE(p.name.StartsWith("Framed ")) << p.name;
        }
    EXPECT_EQ(together, 3 * pieces);
}

TEST_F(BatchTest, TheShoppingListAddsUpTheCopies)
{
    const VivData a = Starting();
    const VivData b = Small();
    const BatchPlan plan = PlanBatch({{"A", a, 2}, {"B", b, 3}});
    double glass = 0;
    for (const ShoppingRow& r : plan.shopping.rows)
        if (r.key == "glass")
            glass += r.quantity;
    double expected = 0;
    for (const auto& [m, n] : {std::pair<const VivData*, int>{&a, 2}, {&b, 3}})
        for (const PartRow& r : GetGlassList(m))
            expected += r.Area() * n;
    EXPECT_NEAR(glass, expected, 1e-9);

    double boards = 0, total = 0;
    for (const ShoppingRow& r : plan.shopping.rows) {
        if (r.key == "boards")
            boards += r.quantity;
        total += r.Price();
    }
    EXPECT_EQ(boards, plan.Boards(SheetKind::Board));
    EXPECT_DOUBLE_EQ(plan.shopping.Total(), total);
}

// --- The CSV -------------------------------------------------------------------

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Cells of one line (no quoted commas in the lines checked).
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');)
        cells.push_back(cell);
    if (!line.empty() && line.back() == ',')
        cells.push_back("");
    return cells;
}

TEST_F(BatchTest, TheCsvAppendsTheConstructionToEveryRow)
{
    const VivData a = Starting();
    const std::vector<BatchItem> items = {{"Gecko", a, 6}, {"Frog", Small(), 2}};
    const BatchPlan plan = PlanBatch(items);
    const std::vector<std::string> lines = Lines(FormatBatchCsv(GetBatchCsvRows(items, plan)));
    ASSERT_GT(lines.size(), 2u);
    const std::vector<std::string> header = Cells(lines[0]);
    EXPECT_EQ(header.front(), "list");
    EXPECT_EQ(header.back(), "construction");

    int geckoBottoms = -1;
    int planRows = 0;
    std::string total;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = Cells(lines[i]);
        ASSERT_EQ(cells.size(), header.size()) << lines[i];
        if (cells[0] == "parts" && cells[1] == "bottom" && cells.back() == "Gecko")
            geckoBottoms = std::stoi(cells[2]);
        if (cells[0] == "plan") {
            ++planRows;
            EXPECT_TRUE(cells.back().rfind("Gecko ", 0) == 0 || cells.back().rfind("Frog ", 0) == 0) << lines[i];
        }
        if (cells[0] == "shopping" && cells[1] == "total") {
            total = cells[std::find(header.begin(), header.end(), "price") - header.begin()];
            EXPECT_EQ(cells.back(), "") << "the batch as a whole";
        }
    }
    EXPECT_EQ(geckoBottoms, 6) << "one bottom per copy";
    size_t parts = 0;
    for (const SheetGroup& g : plan.groups)
        parts += g.parts.size();
    EXPECT_EQ(size_t(planRows), parts);
    EXPECT_EQ(total, CsvNumber(plan.shopping.Total()));
}

// A slanting vivarium of OSB, 600 wide, 450 deep, 480 high, the front
// slanting back by 100, 12 mm boards, no frame, two copies, beside a small
// box. Each side is a trapezoid 450 - 12 = 438 deep and 480 - 24 = 456
// high, its corners (0,0) (438,0) (438 - 95, 456) (0,456): the front edge
// runs back 456 x 100 / 480 = 95 as it rises, leaning atan(100/480) =
// 11.77° from upright, so the angle at the bottom front corner is
// 90 - 11.77 = 78.23, at the top front corner 180 - 78.23 = 101.77, and
// the back corners are square: 90;78.23;101.77;90. The baffles and the
// front pane lean the same 11.77° from upright. The batch's plan rows give each part
// the angle its construction's parts rows give it; the box's parts none.
TEST_F(BatchTest, PlanRowsCarryTheAngleOfTheirPart)
{
    VivData slant = Starting();
    slant.m_type = SLANT;
    slant.m_surface = OSB;
    slant.m_truss = false;
    slant.m_width = 600;
    slant.m_depth = 450;
    slant.m_height = 480;
    slant.m_slant = 100;
    slant.m_thickness = 12;
    const std::vector<BatchItem> items = {{"Slant", slant, 2}, {"Box", Small(), 1}};
    const std::vector<BatchCsvRow> rows = GetBatchCsvRows(items, PlanBatch(items));

    // The construction's parts rows: width x height, whole millimetres as
    // the plans cut them (the front pane is 266.3 high), -> angle.
    const auto mm = [](const std::string& cell) { return static_cast<int>(std::stod(cell)); };
    std::map<std::pair<int, int>, std::string> partAngles;
    for (const BatchCsvRow& r : rows)
        if (r.row.list == "parts" && r.construction == "Slant")
            partAngles[{mm(r.row.width_mm), mm(r.row.height_mm)}] = r.row.angle_deg;
    ASSERT_EQ(partAngles[std::make_pair(438, 456)], "90;78.23;101.77;90");

    std::map<std::string, int> slantAngles;  // angle -> plan rows
    for (const BatchCsvRow& r : rows) {
        if (r.row.list != "plan")
            continue;
        SCOPED_TRACE(r.row.item + " " + r.construction + " " + r.row.width_mm + " x " + r.row.height_mm);
        if (r.construction.rfind("Box", 0) == 0) {
            EXPECT_EQ(r.row.angle_deg, "");
            continue;
        }
        ASSERT_EQ(r.construction.rfind("Slant ", 0), 0u);
        // A slanting vivarium's side lies turned on its board: 456 x 438.
        auto part = partAngles.find({mm(r.row.width_mm), mm(r.row.height_mm)});
        if (part == partAngles.end())
            part = partAngles.find({mm(r.row.height_mm), mm(r.row.width_mm)});
        ASSERT_NE(part, partAngles.end());
        EXPECT_EQ(r.row.angle_deg, part->second);
        const bool sheet = r.row.item.rfind("sheet ", 0) == 0;
        ++slantAngles[(sheet ? "sheet " : "board ") + r.row.angle_deg];
    }
    // Per copy: two sides, two baffles, one front pane.
    EXPECT_EQ(slantAngles["board 90;78.23;101.77;90"], 4);
    EXPECT_EQ(slantAngles["board 11.77"], 4);
    EXPECT_EQ(slantAngles["sheet 11.77"], 2);
}

TEST_F(BatchTest, AConstructionNameWithACommaIsQuoted)
{
    const std::vector<BatchItem> items = {{"Gecko, large", Small(), 1}};
    const std::string text = FormatBatchCsv(GetBatchCsvRows(items, PlanBatch(items)));
    EXPECT_NE(text.find(",\"Gecko, large\"\n"), std::string::npos);
}

}  // namespace

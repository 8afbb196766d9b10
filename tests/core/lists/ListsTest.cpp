#include "core/lists/Lists.h"
#include "core/model/ModelTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// key -> (count, width, height, length)
typedef std::map<std::string, std::tuple<int, double, double, double>> PartTable;

PartTable Table(const std::vector<PartRow>& rows)
{
    PartTable table;
    for (const PartRow& r : rows) {
        EXPECT_EQ(table.count(r.key), 0u) << r.key;
        table[r.key] = std::make_tuple(r.count, r.width, r.height, r.length);
    }
    return table;
}

void SetBench(VivData& viv, double width, double depth, double height)
{
    Rack* r = viv.GetRack();
    r->m_width = width;
    r->m_depth = depth;
    r->m_height = height;
    r->m_trussw = 45;
    r->m_trussh = 45;
    r->m_boardthickness = 20;
}

class ListsTest : public StartingModelTest {};

TEST_F(ListsTest, StartingVivariumListsEveryPanelAndTheBench)
{
    SetBench(viv(), 1200, 600, 1000);
    // Sizes of the starting vivarium and of a 1200 x 600 x 1000 bench with
    // 45 x 45 struts and a 20 mm board, as worked out for the reports.
    const PartTable expected = {
        {"bottom", {1, 796, 560, 0}},         {"top", {1, 796, 560, 0}},
        {"back", {1, 774, 458, 0}},           {"upper_baffle", {1, 89, 774, 0}},
        {"lower_baffle", {1, 89, 774, 0}},    {"left_side", {1, 560, 458, 0}},
        {"right_side", {1, 560, 458, 0}},     {"front", {2, 423, 258, 0}},
        {"bench_leg", {6, 0, 0, 890}},        {"bench_lengthwise", {4, 0, 0, 1200}},
        {"bench_depthwise", {6, 0, 0, 510}},  {"bench_top", {1, 1200, 600, 0}},
    };
    EXPECT_EQ(Table(GetPartsList(&viv())), expected);
}

TEST_F(ListsTest, ATopBoardOf0MmIsNoPartAndCostsNothing)
{
    SetBench(viv(), 1200, 600, 1000);
    viv().GetRack()->m_boardthickness = 0;
    viv().GetRack()->m_boardprice = 100;
    viv().GetRack()->m_trussprice = 10;
    const PartTable parts = Table(GetPartsList(&viv()));
    EXPECT_EQ(parts.count("bench_top"), 0u);
    EXPECT_EQ(parts.count("bench_leg"), 1u);
    for (const ShoppingRow& row : GetShoppingList(&viv(), ListSettings()).rows)
        EXPECT_NE(row.key, "bench_board");
    // Struts and legs only: (6 x 910 + 4 x 1200 + 6 x 510) mm at 10 per metre
    // (the legs 1000 - 2 x 45 = 910 without a board).
    EXPECT_NEAR(viv().GetRack()->GetTotalCost(), (6 * 910 + 4 * 1200 + 6 * 510) / 1000.0 * 10, 1e-9);
}

TEST_F(ListsTest, NamesAreInTheInterfaceLanguageWithoutReportPadding)
{
    std::map<std::string, wxString> names;
    for (const PartRow& r : GetPartsList(&viv()))
        names[r.key] = r.name;
    EXPECT_EQ(names["left_side"], "Left side");
    EXPECT_EQ(names["front"], "Front");
    EXPECT_EQ(names["upper_baffle"], "Upper baffle");
}

struct TypeCase {
    std::string name;
    type_t type;
    bool frame;
    PartTable expected;  // the rows of the vivarium itself (bench left empty)
};

class TypeTable : public StartingModelTest, public testing::WithParamInterface<TypeCase> {};

TEST_P(TypeTable, ListsThePartsOfTheType)
{
    const TypeCase& c = GetParam();
    viv().m_type = c.type;
    viv().m_truss = c.frame;
    if (c.type == AQUARIUM)
        viv().m_surface = GLASS;
    SetBench(viv(), 0, 0, 0);
    EXPECT_EQ(Table(GetPartsList(&viv())), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Types, TypeTable,
    testing::Values(
        // With a frame the panels fit inside it: bottom and top 774 x 538,
        // back and sides the full height 480, baffles 100 high, the front
        // panes 480 - 100 - 100 = 280 high. The frame: 4 x 684, 4 x 538 and,
        // one cross piece per 500 mm of width, 2 x 448.
        TypeCase{"NormalWithFrame", NORMAL, true,
                 {{"bottom", {1, 774, 538, 0}},          {"top", {1, 774, 538, 0}},
                  {"back", {1, 774, 480, 0}},            {"upper_baffle", {1, 100, 774, 0}},
                  {"lower_baffle", {1, 100, 774, 0}},    {"left_side", {1, 560, 480, 0}},
                  {"right_side", {1, 560, 480, 0}},      {"front", {2, 423, 280, 0}},
                  {"frame_lengthwise", {4, 0, 0, 684}},  {"frame_depthwise_long", {4, 0, 0, 538}},
                  {"frame_cross", {2, 0, 0, 448}}}},
        // Two top halves of 398, one front pane of 774 - 2 by 458 - 2, glass
        // allowance on back and sides, no baffles.
        TypeCase{"Aquarium", AQUARIUM, false,
                 {{"bottom", {1, 796, 560, 0}},
                  {"top", {2, 398, 560, 0}},
                  {"back", {1, 772, 456, 0}},
                  {"left_side", {1, 560, 456, 0}},
                  {"right_side", {1, 560, 456, 0}},
                  {"front", {1, 772, 456, 0}}}},
        // The frame switch of an aquarium sizes the panels as for a frame
        // (bottom and top 774 x 538, walls 480 - 2 high) but lists no truss.
        TypeCase{"AquariumWithFrameSwitchOn", AQUARIUM, true,
                 {{"bottom", {1, 774, 538, 0}},
                  {"top", {2, 774, 538, 0}},
                  {"back", {1, 772, 478, 0}},
                  {"left_side", {1, 560, 478, 0}},
                  {"right_side", {1, 560, 478, 0}},
                  {"front", {1, 772, 456, 0}}}},
        // No back; side baffles 89 x 458; right side 774 x 458; the front
        // panes are half the diagonal of 696 x 696, plus nothing: 492.146...
        TypeCase{"Corner", CORNER, false,
                 {{"bottom", {1, 796, 796, 0}},
                  {"top", {1, 796, 796, 0}},
                  {"upper_baffle", {1, 89, 985, 0}},
                  {"lower_baffle", {1, 89, 985, 0}},
                  {"left_side", {1, 785, 458, 0}},
                  {"right_side", {1, 774, 458, 0}},
                  {"left_side_baffle", {1, 89, 458, 0}},
                  {"right_side_baffle", {1, 89, 458, 0}},
                  {"front", {2, std::sqrt(2.0 * 696 * 696) / 2, 258, 0}}}}),
    [](const testing::TestParamInfo<TypeCase>& info) { return info.param.name; });

TEST_F(ListsTest, LumberPackingSavesABatten)
{
    viv().m_truss = true;
    viv().m_trussprice = 10;
    SetBench(viv(), 0, 0, 0);
    ListSettings settings;  // 2400 mm battens, 3 mm blade
    const std::vector<LumberGroup> groups = GetLumberList(&viv(), settings);
    ASSERT_EQ(groups.size(), 1u);
    const LumberGroup& g = groups[0];
    // Naive counting, kind by kind: 684 mm three to a batten (2 battens for
    // four), 538 mm four to a batten (1), 448 mm (1): 4 battens.
    const int naive = 2 + 1 + 1;
    EXPECT_EQ(int(g.battens.size()), naive - 1);
    EXPECT_TRUE(g.optimal);
    size_t pieces = 0;
    for (const Batten& b : g.battens) {
        double used = 0;
        for (const BattenPiece& p : b.pieces)
            used += p.length;
        pieces += b.pieces.size();
        EXPECT_DOUBLE_EQ(b.offcut, std::max(0.0, 2400 - used - 3.0 * b.pieces.size()));
    }
    EXPECT_EQ(pieces, 10u);
    // Three battens of 2.4 m at 10 a metre.
    EXPECT_DOUBLE_EQ(g.Price(), 3 * 2.4 * 10);
}

TEST_F(ListsTest, FrameAndBenchOfOneSectionAndPriceShareBattens)
{
    viv().m_truss = true;
    SetBench(viv(), 1200, 600, 1000);
    EXPECT_EQ(GetLumberList(&viv(), ListSettings()).size(), 1u);
    viv().GetRack()->m_trussw = 70;
    EXPECT_EQ(GetLumberList(&viv(), ListSettings()).size(), 2u);
}

TEST_F(ListsTest, PiecesLongerThanABattenAreListedApart)
{
    SetBench(viv(), 3000, 600, 1000);
    ListSettings settings;
    settings.battenLength = 2400;
    const std::vector<LumberGroup> groups = GetLumberList(&viv(), settings);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0].unfit.size(), 4u);  // the four lengthwise struts of 3000
    EXPECT_EQ(groups[0].unfit[0].key, "bench_lengthwise");
}

TEST_F(ListsTest, TheBattenLengthKeptWithTheModelPacksTheLumber)
{
    viv().m_truss = true;
    SetBench(viv(), 0, 0, 0);
    const struct {
        const char* name;
        int length;
    } cases[] = {{"short", 1200}, {"usual", 2400}, {"long", 4800}};
    size_t previous = 0;
    for (const auto& c : cases) {
        viv().m_battenlength = c.length;
        const ListSettings settings = GetListSettings(viv());
        EXPECT_EQ(settings.battenLength, c.length) << c.name;
        const std::vector<LumberGroup> groups = GetLumberList(&viv(), settings);
        ASSERT_EQ(groups.size(), 1u) << c.name;
        EXPECT_EQ(groups[0].stock, c.length) << c.name;
        EXPECT_TRUE(groups[0].unfit.empty()) << c.name;
        if (previous) {
            EXPECT_LT(groups[0].battens.size(), previous) << c.name << ": longer battens, fewer of them";
        }
        previous = groups[0].battens.size();
    }
}

TEST_F(ListsTest, ShoppingListPricesWholeBoardsAndShowsTheCostByArea)
{
    viv().m_material_price = 100;
    viv().m_glass_price = 200;
    viv().m_glass_list_price = 10;
    SetBench(viv(), 0, 0, 0);
    ListSettings settings;
    // A board the size of the bottom: bottom, top, back with a baffle, one
    // side with the other baffle and the other side: 5 boards. The area of
    // the panels (1 896 744 mm²) alone needs more than 4.
    settings.boardWidth = 796;
    settings.boardHeight = 560;
    const ShoppingList list = GetShoppingList(&viv(), settings);
    std::map<std::string, double> price, quantity;
    for (const ShoppingRow& r : list.rows) {
        price[r.key] = r.Price();
        quantity[r.key] = r.quantity;
    }
    EXPECT_TRUE(list.boardsFit);
    EXPECT_EQ(quantity["boards"], 5);
    // A whole board at 100 per m²: 0.44576 m².
    EXPECT_NEAR(price["boards"], 5 * 100 * 0.44576, 1e-9);
    // Two panes of 423 x 258 at 200 per m².
    EXPECT_NEAR(quantity["glass"], 2 * 0.423 * 0.258, 1e-12);
    EXPECT_NEAR(price["glass"], 200 * 2 * 0.423 * 0.258, 1e-9);
    // The rail is the inner width, 774 mm, at 10 a metre.
    EXPECT_NEAR(price["glass_rail"], 7.74, 1e-9);
    EXPECT_NEAR(list.Total(), 5 * 44.576 + 43.6536 + 7.74, 1e-9);
    // The cost line of the vivarium page for these prices.
    EXPECT_NEAR(list.costByArea, 241.068, 1e-9);
}

TEST_F(ListsTest, WholeBoardPriceIsTheGivenOneOrTheAreaPrice)
{
    viv().m_material_price = 50;
    ListSettings settings;
    EXPECT_DOUBLE_EQ(GetWholeBoardPrice(&viv(), settings), 50 * 1.2 * 2.4);
    settings.boardPrice = 99;
    EXPECT_DOUBLE_EQ(GetWholeBoardPrice(&viv(), settings), 99);
}

TEST_F(ListsTest, APartLargerThanTheBoardCountsNoBoards)
{
    ListSettings settings;
    settings.boardWidth = 300;
    settings.boardHeight = 300;
    const ShoppingList list = GetShoppingList(&viv(), settings);
    EXPECT_FALSE(list.boardsFit);
    EXPECT_EQ(list.rows.at(0).key, "boards");
    EXPECT_EQ(list.rows.at(0).quantity, 0);
}

TEST_F(ListsTest, GlassBoardsAreBoughtAsGlassNotBoards)
{
    viv().m_surface = GLASS;
    viv().m_glass_price = 100;
    SetBench(viv(), 0, 0, 0);
    const ShoppingList list = GetShoppingList(&viv(), ListSettings());
    double glassArea = 0;
    for (const PartRow& r : GetPartsList(&viv()))
        glassArea += r.Area();
    ASSERT_FALSE(list.rows.empty());
    EXPECT_EQ(list.rows[0].key, "glass");
    EXPECT_NEAR(list.rows[0].quantity, glassArea, 1e-12);
    for (const PartRow& r : GetGlassList(&viv()))
        EXPECT_EQ(r.kind, PART_GLASS);
}

class SwedishListsTest : public StartingModelTest {
protected:
    language_t Language() const override { return SV; }
};

TEST_F(SwedishListsTest, NamesFollowTheLanguageKeysDoNot)
{
    std::map<std::string, wxString> names;
    for (const PartRow& r : GetPartsList(&viv()))
        names[r.key] = r.name;
    EXPECT_EQ(names["bottom"], "Botten");
    EXPECT_EQ(names["front"], "Frontglas");
}

}  // namespace

#include "core/lists/Csv.h"
#include "core/model/ModelTestSupport.h"
#include "core/safety/TankSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A small reader of RFC 4180 text: rows of cells, quotes undone.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text)
{
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                rows.back().back() += text[++i];
            else if (c == '"')
                quoted = false;
            else
                rows.back().back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\n') {
            rows.emplace_back(1);
        } else {
            rows.back().back() += c;
        }
    }
    if (rows.back().size() == 1 && rows.back()[0].empty())
        rows.pop_back();
    return rows;
}

TEST(Csv, CellsAreQuotedOnlyWhenTheyMustBe)
{
    EXPECT_EQ(CsvCell("plain"), "plain");
    EXPECT_EQ(CsvCell("a,b"), "\"a,b\"");
    EXPECT_EQ(CsvCell("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(CsvCell("two\nlines"), "\"two\nlines\"");
    CsvRow row;
    row.list = "parts";
    row.item = "a,\"b\"";
    const std::vector<CsvRow> rows = {row};
    EXPECT_EQ(ParseCsv(FormatCsv(rows)).at(1).at(1), "a,\"b\"");
}

TEST(Csv, NumbersHaveAPointAndNoTrailingZeros)
{
    EXPECT_EQ(CsvNumber(796), "796");
    EXPECT_EQ(CsvNumber(0.5), "0.5");
    EXPECT_EQ(CsvNumber(43.65360), "43.65");
    EXPECT_EQ(CsvNumber(-0.001), "0");
    EXPECT_EQ(CsvNumber(492.1463), "492.15");
}

class CsvOfModel : public StartingModelTest {};

TEST_F(CsvOfModel, EveryRowHasTheColumnsAndAKnownList)
{
    viv().m_truss = true;
    viv().m_glass_price = 200;
    viv().GetRack()->m_width = 1200;
    viv().GetRack()->m_depth = 600;
    const auto table = ParseCsv(FormatCsv(GetCsvRows(&viv(), ListSettings())));
    ASSERT_GT(table.size(), 1u);
    std::vector<std::string> header(std::begin(kCsvColumns), std::end(kCsvColumns));
    EXPECT_EQ(table[0], header);
    EXPECT_EQ(header[0], "list");
    EXPECT_EQ(header[10], "utilisation_pct");
    EXPECT_EQ(header[11], "verdict");
    EXPECT_EQ(header[12], "price");
    // Later columns come after the first thirteen, which keep their places.
    EXPECT_EQ(header[13], "direction");
    EXPECT_EQ(header[14], "position_mm");
    EXPECT_EQ(header[15], "from_edge");
    EXPECT_EQ(header[16], "angle_deg");
    std::set<std::string> lists;
    for (size_t i = 1; i < table.size(); ++i) {
        ASSERT_EQ(table[i].size(), kCsvColumnCount) << "row " << i;
        lists.insert(table[i][0]);
    }
    EXPECT_EQ(lists, (std::set<std::string>{"parts", "glass", "cuts", "lumber", "shopping", "weight", "bench"}));
}

TEST_F(CsvOfModel, AnAquariumHasASafetyRowPerPaneAndTheWeights)
{
    viv().m_type = AQUARIUM;
    viv().m_surface = GLASS;
    viv().GetRack()->m_width = 1200;
    viv().GetRack()->m_depth = 600;
    viv().GetRack()->m_height = 900;
    const auto table = ParseCsv(FormatCsv(GetCsvRows(&viv(), ListSettings())));
    std::set<std::string> panes, weights, benches;
    for (const auto& row : table) {
        if (row[0] == "safety") {
            panes.insert(row[1]);
            EXPECT_TRUE(row[11] == "ok" || row[11] == "thin" || row[11] == "unsafe") << row[11];
            EXPECT_FALSE(row[7].empty());
            EXPECT_FALSE(row[10].empty());
        } else if (row[0] == "weight") {
            weights.insert(row[1]);
            EXPECT_GE(std::stod(row[9]), 0);
        } else if (row[0] == "bench") {
            benches.insert(row[1]);
            EXPECT_TRUE(row[11] == "ok" || row[11] == "warn" || row[11] == "error") << row[11];
        }
    }
    EXPECT_EQ(panes, (std::set<std::string>{"front", "back", "left_side", "right_side", "bottom"}));
    EXPECT_EQ(weights, (std::set<std::string>{"water", "glass", "boards", "trusses", "substrate", "total"}));
    EXPECT_EQ(benches, (std::set<std::string>{"footprint", "strut_bending", "strut_deflection", "leg_buckling",
                                              "board_deflection", "lengths"}));
}

TEST_F(CsvOfModel, ValuesAreTheListsOwn)
{
    viv().m_glass_price = 200;
    const auto table = ParseCsv(FormatCsv(GetCsvRows(&viv(), ListSettings())));
    bool sawBottom = false, sawGlass = false;
    for (const auto& row : table) {
        if (row[0] == "parts" && row[1] == "bottom") {
            sawBottom = true;
            EXPECT_EQ(row[2], "1");
            EXPECT_EQ(row[3], "796");
            EXPECT_EQ(row[4], "560");
            EXPECT_EQ(row[6], "11");
            EXPECT_EQ(row[8], "osb");
        }
        if (row[0] == "glass" && row[1] == "front") {
            sawGlass = true;
            EXPECT_EQ(row[2], "2");
            // 2 x 0.423 x 0.258 m² at 200: 43.6536.
            EXPECT_EQ(row[12], "43.65");
        }
    }
    EXPECT_TRUE(sawBottom);
    EXPECT_TRUE(sawGlass);
}

// The worked tank (its bottom needs 14.2948 mm of the 10 it has, see the
// safety tests): its rows carry the utilisation, rounded up to a tenth.
TEST_F(CsvOfModel, SafetyAndBenchRowsCarryTheirUtilisation)
{
    SetWorkedTank(viv());
    Rack& rack = *viv().GetRack();
    rack = Rack(1200, 600);
    rack.m_height = 800;
    rack.m_boardthickness = 22;
    auto find = [](const std::vector<std::vector<std::string>>& table, const char* list, const char* item) {
        for (const auto& row : table)
            if (row[0] == list && row[1] == item)
                return row;
        ADD_FAILURE() << "no row " << list << "," << item;
        return std::vector<std::string>(kCsvColumnCount);
    };
    auto table = ParseCsv(FormatCsv(GetCsvRows(&viv(), ListSettings())));
    // (14.2948 / 10)^2 = 204.34 % -> 204.4; required rounded up 14.3.
    EXPECT_EQ(find(table, "safety", "bottom")[10], "204.4");
    EXPECT_EQ(find(table, "safety", "bottom")[7], "14.3");
    EXPECT_EQ(find(table, "safety", "bottom")[11], "unsafe");
    // The struts: 54.72 % of strength (see the safety tests) -> 54.8.
    EXPECT_EQ(find(table, "bench", "strut_bending")[10], "54.8");
    EXPECT_EQ(find(table, "bench", "strut_bending")[11], "ok");
    // 1 x 1 mm struts: far over 100 %, an error.
    rack.m_trussw = rack.m_trussh = 1;
    table = ParseCsv(FormatCsv(GetCsvRows(&viv(), ListSettings())));
    EXPECT_GT(std::stod(find(table, "bench", "strut_bending")[10]), 100);
    EXPECT_EQ(find(table, "bench", "strut_bending")[11], "error");
}

// The parts rows of a corner vivarium of the starting size (796 wide, side
// baffles 100, 11 mm, no frame): the front baffles are ceil(696 x sqrt(2))
// = 985 long with both ends bevelled 45° (their angle_deg); the side
// baffles (100 - 11 = 89 wide, 480 - 2 x 11 = 458 high) end square, and the
// top and bottom carry the angles of their cut corner, 90;135;135;90;90.
TEST_F(CsvOfModel, ACornersFrontBafflesCarryTheirBevelAngle)
{
    viv().m_type = CORNER;
    viv().m_truss = false;
    viv().m_surface = OSB;
    const auto table = ParseCsv(FormatCsv(GetCsvRows(&viv(), ListSettings())));
    std::map<std::string, std::vector<std::string>> parts;
    for (const auto& row : table)
        if (row[0] == "parts")
            parts[row[1]] = row;
    const struct {
        const char* item;
        const char* height;
        const char* angle;
    } cases[] = {
        {"upper_baffle", "985", "45"},     {"lower_baffle", "985", "45"},
        {"left_side_baffle", "458", ""},   {"right_side_baffle", "458", ""},
        {"top", "796", "90;135;135;90;90"}, {"bottom", "796", "90;135;135;90;90"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_EQ(parts.count(c.item), 1u);
        EXPECT_EQ(parts[c.item][4], c.height);
        EXPECT_EQ(parts[c.item][16], c.angle);
    }
    EXPECT_EQ(parts["left_side_baffle"][3], "89");
}

// The starting corner with its frame (796 wide, side baffles 100, 11 mm,
// 45 x 45 battens): the two front battens, 796 - 90 - 22 = 684 long, are
// mitred 45° at both ends to meet the side baffles' battens, and the two
// middle battens (ceil(796 sqrt 2 - 696 sqrt 2 / 2) - 90 = 544) have their
// back end cut to a point of two 45° cuts; the parts rows and the lumber
// list's piece rows say 45 in angle_deg; the other battens' rows (the
// left one 796 - 45 - 22 = 729, the right one 684, the side baffles' ones
// 100 - 11 = 89), the bench's pieces, the battens themselves and their
// offcuts nothing.
TEST_F(CsvOfModel, ACornersFrameBattensCarryTheirEndAngle)
{
    viv().m_type = CORNER;
    viv().m_truss = true;
    const auto table = ParseCsv(FormatCsv(GetCsvRows(&viv(), ListSettings())));
    const std::map<std::string, std::pair<const char*, const char*>> expected = {
        {"frame_front", {"684", "45"}},    {"frame_middle", {"544", "45"}},
        {"frame_left", {"729", ""}},       {"frame_right", {"684", ""}},
        {"frame_side_baffle", {"89", ""}},
    };
    std::map<std::string, int> pieces;
    int partRows = 0;
    for (const auto& row : table) {
        std::string key;
        if (row[0] == "parts" && expected.count(row[1])) {
            key = row[1];
            ++partRows;
        } else if (row[0] == "lumber") {
            const size_t slash = row[1].find('/');
            if (slash == std::string::npos || row[1].substr(slash + 1) == "offcut") {
                EXPECT_EQ(row[16], "") << row[1];
                continue;
            }
            key = row[1].substr(slash + 1);
            // The bench's legs and struts stand and lie square.
            if (key.rfind("bench_", 0) == 0) {
                EXPECT_EQ(row[16], "") << row[1];
                continue;
            }
            ++pieces[key];
        } else {
            continue;
        }
        SCOPED_TRACE(row[0] + " " + row[1]);
        ASSERT_EQ(expected.count(key), 1u);
        EXPECT_EQ(row[5], expected.at(key).first);
        EXPECT_EQ(row[16], expected.at(key).second);
    }
    EXPECT_EQ(partRows, 5);
    EXPECT_EQ(pieces, (std::map<std::string, int>{{"frame_front", 2},
                                                  {"frame_middle", 2},
                                                  {"frame_left", 2},
                                                  {"frame_right", 2},
                                                  {"frame_side_baffle", 4}}));
}

// The cut lists: one row per cut of the best plan, the piece taken off in
// width, height and length (its size across the cut), then the direction,
// the fence setting and the edge it is measured from. On every board the
// first cut runs through the whole board, so its piece and the rest with
// the kerf (3 mm) fill the board: setting + 3 + rest = 1200 or 2400.
TEST_F(CsvOfModel, CutRowsGiveThePieceTheDirectionAndTheFenceSetting)
{
    ListSettings settings;
    settings.boardWidth = 1200;
    settings.boardHeight = 2400;
    settings.blade = 3;
    const auto table = ParseCsv(FormatCsv(GetCsvRows(&viv(), settings)));
    int cuts = 0;
    for (const auto& row : table) {
        if (row[0] != "cuts")
            continue;
        ++cuts;
        SCOPED_TRACE(row[1]);
        EXPECT_TRUE(row[13] == "rip" || row[13] == "crosscut");
        EXPECT_EQ(row[5], row[14]);
        EXPECT_TRUE(row[15] == "left" || row[15] == "right" || row[15] == "top" || row[15] == "bottom");
        const bool across = row[15] == "top" || row[15] == "bottom";
        EXPECT_EQ(row[across ? 4 : 3], row[5]);
        if (row[1].rfind("board ", 0) == 0 && row[1].size() > 6 && row[1].substr(row[1].size() - 6) == " cut 1") {
            const int setting = std::stoi(row[14]);
            const int whole = across ? 2400 : 1200;
            EXPECT_LT(setting + 3, whole);
            EXPECT_EQ(std::stoi(row[across ? 3 : 4]), across ? 1200 : 2400);
        }
    }
    EXPECT_GT(cuts, 0);
}

// 10 mm glass walls and a 6 mm front: a glass total per thickness, whose
// counts add up to the panes listed.
TEST_F(CsvOfModel, GlassHasATotalPerThickness)
{
    viv().m_type = AQUARIUM;
    viv().m_surface = GLASS;  // as the choice rules make every aquarium
    viv().m_truss = false;
    viv().m_width = 1200;
    viv().m_height = 500;
    viv().m_depth = 500;
    viv().m_thickness = 10;
    viv().m_front_glass = 6;
    viv().m_glass_price = 100;
    const auto table = ParseCsv(FormatCsv(GetCsvRows(&viv(), ListSettings())));
    std::map<std::string, int> panes;
    std::map<std::string, int> totals;
    std::map<std::string, double> prices;
    for (const auto& row : table) {
        if (row[0] != "glass")
            continue;
        if (row[1] == "total") {
            totals[row[6]] = std::stoi(row[2]);
        } else {
            panes[row[6]] += std::stoi(row[2]);
            prices[row[6]] += std::stod(row[12]);
        }
    }
    EXPECT_EQ((std::map<std::string, int>{{"10", panes["10"]}, {"6", 1}}), totals);
    EXPECT_EQ(panes, totals);
    for (const auto& row : table) {
        if (row[0] == "glass" && row[1] == "total") {
            EXPECT_NEAR(prices[row[6]], std::stod(row[12]), 0.02);
        }
    }
}

class SwedishCsv : public StartingModelTest {
protected:
    language_t Language() const override { return SV; }
};

TEST_F(SwedishCsv, KeysAndDecimalPointsStayWhateverLanguageAndLocale)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "sv_SE.UTF-8"))
        GTEST_SKIP() << "no sv_SE.UTF-8 locale (scripts/deps.sh makes it)";
    viv().m_glass_price = 200;
    const std::string text = FormatCsv(GetCsvRows(&viv(), ListSettings()));
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_NE(text.find("\nglass,front,2,423,258,,4,,glass,,,,43.65,,,,\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Frontglas"), std::string::npos);
}

}  // namespace

#include "core/reports/VivUtils.h"

#include "core/model/ModelTestSupport.h"
#include "core/safety/TankSupport.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::Contains;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The report lines as UTF-8, so that a failure shows them readably.
std::vector<std::string> utf8(const std::vector<wxString>& lines)
{
    std::vector<std::string> out;
    for (const wxString& line : lines)
        out.push_back(line.utf8_string());
    return out;
}

class EnglishReportTest : public StartingModelTest {};

TEST_F(EnglishReportTest, MeasurementsOfTheStartingValues)
{
    EXPECT_THAT(utf8(GetAllValuesAsString(&viv())),
                ElementsAre("",
                            "Material usage",
                            "Bottom:               796.00 x 560.00",
                            "Top:                  796.00 x 560.00",
                            "Front (2 x):          423.00 x 258.00",
                            "Back:                 774.00 x 458.00",
                            "Upper baffle:         89.00 x 774.00",
                            "Lower baffle:         89.00 x 774.00",
                            "Left side:            560.00 x 458.00",
                            "Right side:           560.00 x 458.00",
                            "Bottom area (m\u00B2):     0.42",
                            "Volume (liters):      190.72",
                            "Total cost:           0.00 \u20AC"));
}

TEST_F(EnglishReportTest, CostIsRoundedToCents)
{
    viv().m_material_price = 100;
    viv().m_glass_price = 200;
    viv().m_glass_list_price = 10;
    EXPECT_EQ(utf8(GetAllValuesAsString(&viv())).back(), "Total cost:           " "241.07 " "\u20AC");
}

TEST_F(EnglishReportTest, AquariumHasTwoTopHalvesAndNoBaffles)
{
    viv().m_type = AQUARIUM;
    viv().m_surface = GLASS;
    EXPECT_THAT(utf8(GetAllValuesAsString(&viv())),
                ElementsAre("",
                            "Material usage",
                            "Bottom:               796.00 x 560.00",
                            "Top (2 x):            " "398.00 x 560.00",
                            "Front:                " "772.00 x 456.00",
                            "Back:                 " "772.00 x 456.00",
                            "Left side:            " "560.00 x 456.00",
                            "Right side:           " "560.00 x 456.00",
                            testing::StartsWith("Bottom area (m\u00B2):     "),
                            testing::StartsWith("Volume (liters):      "),
                            "Total cost:           0.00 \u20AC"));
}

TEST_F(EnglishReportTest, CornerHasNoBackAndEndsWithTheDistance)
{
    viv().m_type = CORNER;
    const std::vector<std::string> lines = utf8(GetAllValuesAsString(&viv()));
    ASSERT_EQ(lines.size(), 15u);
    EXPECT_EQ(lines[4].substr(0, 22), "Front (2 x):          ");
    EXPECT_EQ(lines[5], "Upper baffle" ":         " "89.00 x 985.00");
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 9, lines.end()),
                ElementsAre("Left side baffle:     " "89.00 x 458.00",
                            "Right side baffle:    " "89.00 x 458.00",
                            // 34.91515 dm2
                            "Bottom area (m\u00B2):     " "0.35",
                            testing::StartsWith("Volume (liters):      "),
                            "Distance to corner:   " "634.00",
                            "Total cost:           0.00 \u20AC"));
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("Back:"), std::string::npos);
}

TEST_F(EnglishReportTest, TooSmallPanelsPrintZero)
{
    viv().m_upper_baffle = 5;
    EXPECT_EQ(utf8(GetAllValuesAsString(&viv()))[6], "Upper baffle" ":         " "0.00 x 774.00");
}

TEST_F(EnglishReportTest, TrussesOfAnAquarium)
{
    viv().m_type = AQUARIUM;
    EXPECT_THAT(utf8(GetAllTrussValuesAsString(&viv())), ElementsAre("Trusses " " (45 x 45)", ""));
}

TEST_F(EnglishReportTest, TrussesOfTheStartingValues)
{
    viv().m_truss = true;
    viv().m_trussprice = 10;
    EXPECT_THAT(utf8(GetAllTrussValuesAsString(&viv())),
                ElementsAre("Trusses " " (45 x 45)",
                            "Lengthwise (4):       " " 684 mm",
                            "Dephtwise long (4):   " " 538 mm",
                            "Dephtwise short " " (2):  448 mm",
                            "Total cost:           " " 57.84 " "\u20AC",
                            ""));
}

TEST_F(EnglishReportTest, TrussesOfACorner)
{
    viv().m_type = CORNER;
    viv().m_truss = true;
    EXPECT_THAT(utf8(GetAllTrussValuesAsString(&viv())),
                ElementsAre("Trusses " " (45 x 45)",
                            "Dephtwise left (2):  " "  729 mm",
                            "Dephtwise right (2):  " " 684 mm",
                            "Sides (4):            " " 89 mm",
                            "Front (2):            " " 684 mm",
                            "Middle (2):           " " 544 mm",
                            "Total cost:           " " 0.00 " "\u20AC",
                            ""));
}

TEST_F(EnglishReportTest, TrussLengthsAreCutTowardsZero)
{
    viv().m_width = 796.9;
    viv().m_trussw = 45.7;
    viv().m_trussh = 45.2;
    viv().m_type = CORNER;
    viv().m_side_baffle = 10;
    viv().m_thickness = 11;
    const std::vector<std::string> lines = utf8(GetAllTrussValuesAsString(&viv()));
    EXPECT_EQ(lines[0], "Trusses " " (45 x 45)");
    // 10 - 11 = -1; 796.9 - 45.7 - 22 = 729.2.
    EXPECT_EQ(lines[1], "Dephtwise left (2):  " "  729 mm");
    EXPECT_EQ(lines[3], "Sides (4):            " " -1 mm");
}

TEST_F(EnglishReportTest, Bench)
{
    Rack* rack = viv().GetRack();
    rack->m_width = 1200;
    rack->m_depth = 600;
    rack->m_boardthickness = 20;
    rack->m_boardprice = 100;
    rack->m_trussprice = 10;
    EXPECT_THAT(utf8(GetTrussForBenchAsString(&viv())),
                ElementsAre("Trusses " " (45 x 45):",
                            "Lengthwise (4):       " " 1200 mm",
                            "Dephtwise " "(6):         510 mm",
                            "Vertical (6):         " " 890 mm",
                            "Total cost:           " " 204.00 " "\u20AC",
                            StartsWith("Load:                 "),
                            "Top size:             OK",
                            StartsWith("Struts sag:           "),
                            StartsWith("Top board sags:       "),
                            ""));
}

TEST_F(EnglishReportTest, ImpossibleBenchIsNotPricedAndSaysWhy)
{
    Rack* rack = viv().GetRack();
    *rack = Rack(1200, 600);
    rack->m_height = 50;  // legs 50 - 2 x 45 = -40
    rack->m_trussprice = 10;
    const std::vector<std::string> lines = utf8(GetTrussForBenchAsString(&viv()));
    EXPECT_THAT(lines, Contains("Total cost:            not priced"));
    EXPECT_THAT(lines, Contains(HasSubstr("ERROR: The legs would have no length")));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("\u20AC"))));
    EXPECT_THAT(utf8({GetBenchVerdictAsString(&viv())}), ElementsAre(StartsWith("ERROR: The legs")));
}

TEST_F(EnglishReportTest, SafetyBlockOfATank)
{
    // 1200 x 500 x 600 of 10 mm glass with 10 mm front: the bottom needs
    // 14.3 mm (see the safety tests), the walls are fine.
    SetWorkedTank(viv());
    *viv().GetRack() = Rack(1200, 600);
    viv().GetRack()->m_boardthickness = 20;
    EXPECT_THAT(utf8(GetSafetyAsString(&viv())),
                ElementsAre("",
                            "Safety (guidance, not a certificate)",
                            "Water:                470 mm, 321.7 kg",
                            "Front glass:          10 mm, needs 8.5 mm: OK",
                            "Back:                 10 mm, needs 8.5 mm: OK",
                            "Left side:            10 mm, needs 6.7 mm: OK",
                            "Right side:           10 mm, needs 6.7 mm: OK",
                            "Bottom:               10 mm, needs 14.3 mm: WARNING: unsafe, buy 15 mm",
                            "Total weight:         400.2 kg",
                            "Bench:                OK"));
    // Thinner board: the bench warns with its reason.
    viv().GetRack()->m_boardthickness = 10;
    EXPECT_THAT(utf8(GetSafetyAsString(&viv())).back(),
                StartsWith("Bench:                WARNING: Top board sags: 4.25 mm (at most 1.33 mm)"));
}

TEST_F(EnglishReportTest, ResultLinesEndWithTheSafetyBlock)
{
    std::vector<wxString> expected = GetAllValuesAsString(&viv());
    for (const wxString& line : GetSafetyAsString(&viv()))
        expected.push_back(line);
    const ResultLines lines = ResultLinesOf(&viv());
    EXPECT_EQ(lines.top, expected);
    EXPECT_EQ(lines.bottom, GetAllTrussValuesAsString(&viv()));
}

class SwedishReportTest : public StartingModelTest {
protected:
    language_t Language() const override { return SV; }
};

TEST_F(SwedishReportTest, MeasurementSpacing)
{
    const std::vector<std::string> lines = utf8(GetAllValuesAsString(&viv()));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[1], "Materialåtgång");
    EXPECT_EQ(lines[2], "Botten:               " "796.00 x 560.00");
    EXPECT_EQ(lines[4], "Frontglas (2 x):      " "423.00 x 258.00");
    EXPECT_EQ(lines[6], "Övre list" ":            " "89.00 x 774.00");
    EXPECT_EQ(lines[7], "Undre list" ":           " "89.00 x 774.00");
    EXPECT_EQ(lines[12], "Total kostnad:        " "0.00 " "SEK");
}

TEST_F(SwedishReportTest, SafetyBlockWarnsInSwedish)
{
    // The starting terrarium holding 150 mm of water: 61 mm of it stands on
    // the 4 mm front panes (needs 0.4 mm: fine). An aquarium of the same
    // size with 4 mm glass boards needs more than 4 mm at the bottom.
    viv().m_holds_water = true;
    viv().m_water_depth = 150;
    std::vector<std::string> lines = utf8(GetSafetyAsString(&viv()));
    EXPECT_EQ(lines[1], "Säkerhet (vägledning, inget intyg)");
    EXPECT_EQ(lines[3], "Frontglas (2 x):      4 mm, kräver 0.4 mm: OK");

    viv().m_type = AQUARIUM;
    viv().m_surface = GLASS;
    viv().m_thickness = 4;
    lines = utf8(GetSafetyAsString(&viv()));
    EXPECT_THAT(lines, Contains(StartsWith("Botten:               4 mm, kräver ")));
    EXPECT_THAT(lines, Contains(HasSubstr("VARNING: osäkert, köp ")));
    EXPECT_THAT(lines, Contains(StartsWith("Total vikt:           ")));
}

TEST_F(SwedishReportTest, SlantTrussSpacing)
{
    viv().m_type = SLANT;
    viv().m_slant = 100;
    viv().m_truss = true;
    EXPECT_THAT(utf8(GetAllTrussValuesAsString(&viv())),
                ElementsAre("Reglar" " (45 x 45)",
                            "Längsgående (4):      " "        684 mm",
                            "Djupgående långa topp (2):   " " 438 mm",
                            "Djupgående långa botten (2): " " 538 mm",
                            "Djupgående korta topp" "(1):     348 mm",
                            "Djupgående korta botten" "(1):   448 mm",
                            "Total kostnad:        " "        0.00 " "SEK",
                            ""));
}

TEST_F(SwedishReportTest, CornerAndBenchSpacing)
{
    viv().m_type = CORNER;
    viv().m_truss = true;
    const std::vector<std::string> trusses = utf8(GetAllTrussValuesAsString(&viv()));
    ASSERT_EQ(trusses.size(), 8u);
    EXPECT_EQ(trusses[1], "Djupgående vänster (2): " " 729 mm");
    EXPECT_EQ(trusses[6], "Total kostnad:        " "   0.00 " "SEK");

    Rack* rack = viv().GetRack();
    rack->m_width = 1200;
    rack->m_depth = 600;
    EXPECT_EQ(utf8(GetTrussForBenchAsString(&viv()))[2], "Djupgående " "(6):        510 mm");
}

TEST_F(EnglishReportTest, SlantTrussSpacing)
{
    viv().m_type = SLANT;
    viv().m_slant = 100;
    viv().m_truss = true;
    EXPECT_THAT(utf8(GetAllTrussValuesAsString(&viv())),
                ElementsAreArray(std::vector<std::string>{
                    "Trusses " " (45 x 45)",
                    "Lengthwise (4):       " "      684 mm",
                    "Dephtwise long top (2):    " " 438 mm",
                    "Dephtwise long bottom (2): " " 538 mm",
                    "Dephtwise short top " "(1):    348 mm",
                    "Dephtwise short bottom " "(1):    448 mm",
                    "Total cost:           " "      0.00 " "\u20AC",
                    ""}));
}

} // namespace

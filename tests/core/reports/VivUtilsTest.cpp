/*
 * Pins the exact text of the report lines built from a vivarium model: the material list, the
 * truss and bench lists, the safety block, the bench verdict and the sag text. Each fixture
 * derives from StartingModelTest, which supplies viv() and lets a subclass override Language() and
 * Currency(). That way one model is printed in English or Swedish, and in euros or kronor,
 * independently. Most tests change a few fields of the starting model, call a report function and
 * compare whole lines, so label padding, decimal separators and rounding are all part of what is
 * checked.
 */
#include "core/reports/VivUtils.h"

#include "core/model/ModelTestSupport.h"
#include "core/rules/StartingConstruction.h"
#include "core/safety/Safety.h"
#include "core/safety/TankSupport.h"

#include "support/Utf8Lines.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::ElementsAre;
using testing::Contains;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;


// English in euros, as StartingModelTest gives them; only the Swedish and kronor fixtures below
// override Language or Currency.
class EnglishReportTest : public StartingModelTest {};

// The starting model's material list is a blank line, the heading, and one line per panel as width
// x height with two decimals, then bottom area, volume and cost. Each label is padded to 22
// characters, so every figure starts in the same column; with the starting prices the total is
// 0.00.
TEST_F(EnglishReportTest, MeasurementsOfTheStartingValues)
{
    EXPECT_THAT(utf8(GetAllValuesAsString(&viv())),
                ElementsAre("",
                            "Material usage",
                            "Bottom:               796.00 x 560.00",
                            "Top:                  796.00 x 560.00",
                            "Front (2 x):          423.00 x 258.00",
                            "Back:                 774.00 x 458.00",
                            "Upper baffle:         774.00 x 89.00",
                            "Lower baffle:         774.00 x 89.00",
                            "Left side:            560.00 x 458.00",
                            "Right side:           560.00 x 458.00",
                            "Bottom area (m\u00B2):     0.42",
                            "Volume (litres):      190.72",
                            "Total cost:           0.00 \u20AC"));
}

// Only the prices change, so only the last line is compared. The total comes out with two
// decimals, 241.07, followed by a space and the euro sign.
TEST_F(EnglishReportTest, CostIsRoundedToCents)
{
    viv().m_material_price = 100;
    viv().m_glass_price = 200;
    viv().m_glass_list_price = 10;
    EXPECT_EQ(utf8(GetAllValuesAsString(&viv())).back(), "Total cost:           " "241.07 " "\u20AC");
}

// An aquarium of glass drops both baffles and splits the top in two. Each half is 560 x 398, half
// of the 796 top width, listed once with (2 x).
TEST_F(EnglishReportTest, AquariumHasTwoTopHalvesAndNoBaffles)
{
    viv().m_type = AQUARIUM;
    viv().m_surface = GLASS;
    EXPECT_THAT(utf8(GetAllValuesAsString(&viv())),
                ElementsAre("",
                            "Material usage",
                            "Bottom:               796.00 x 560.00",
                            "Top (2 x):            " "560.00 x 398.00",
                            "Front:                " "772.00 x 456.00",
                            "Back:                 " "772.00 x 456.00",
                            "Left side:            " "560.00 x 456.00",
                            "Right side:           " "560.00 x 456.00",
                            testing::StartsWith("Bottom area (m\u00B2):     "),
                            testing::StartsWith("Volume (litres):      "),
                            "Total cost:           0.00 \u20AC"));
}

// A corner vivarium gives 15 lines: no Back line, side baffles added, and Distance to corner just
// before the cost. Its bottom area is printed with two decimals as 0.35 m².
TEST_F(EnglishReportTest, CornerHasNoBackAndEndsWithTheDistance)
{
    viv().m_type = CORNER;
    const std::vector<std::string> lines = utf8(GetAllValuesAsString(&viv()));
    ASSERT_EQ(lines.size(), 15u);
    // Only the label part of the front line is compared, its first 22 characters.
    EXPECT_EQ(lines[4].substr(0, 22), "Front (2 x):          ");
    EXPECT_EQ(lines[5], "Upper baffle" ":         " "985.00 x 89.00");
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 9, lines.end()),
                ElementsAre("Left side baffle:     " "458.00 x 89.00",
                            "Right side baffle:    " "458.00 x 89.00",
                            // 34.91515 dm2
                            "Bottom area (m\u00B2):     " "0.35",
                            testing::StartsWith("Volume (litres):      "),
                            "Distance to corner:   " "634.00",
                            "Total cost:           0.00 \u20AC"));
    // No line may hold Back: anywhere, not only at the index a back line would take.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("Back:"), std::string::npos);
}

// Index 6 is the upper baffle, after the blank line, heading, bottom, top, front and back. A 5 mm
// baffle leaves that panel's height printed as 0.00.
TEST_F(EnglishReportTest, TooSmallPanelsPrintZero)
{
    viv().m_upper_baffle = 5;
    EXPECT_EQ(utf8(GetAllValuesAsString(&viv()))[6], "Upper baffle" ":         " "774.00 x 0.00");
}

// An aquarium's truss list holds only the heading and the closing blank line.
TEST_F(EnglishReportTest, TrussesOfAnAquarium)
{
    viv().m_type = AQUARIUM;
    EXPECT_THAT(utf8(GetAllTrussValuesAsString(&viv())), ElementsAre("Trusses" " (45 x 45)", ""));
}

// The cost equals the summed length times the truss price: 4 x 684 + 4 x 538 + 2 x 448 = 5784 mm,
// and 5.784 m at 10 is 57.84.
TEST_F(EnglishReportTest, TrussesOfTheStartingValues)
{
    viv().m_truss = true;
    viv().m_trussprice = 10;
    EXPECT_THAT(utf8(GetAllTrussValuesAsString(&viv())),
                ElementsAre("Trusses" " (45 x 45)",
                            "Lengthwise (4):       " " 684 mm",
                            "Depthwise long (4):   " " 538 mm",
                            "Depthwise short" " (2):   448 mm",
                            "Total cost:           " " 57.84 " "\u20AC",
                            ""));
}

// A corner's truss list has five kinds of piece, and the cost is 0.00 with the starting truss
// price.
TEST_F(EnglishReportTest, TrussesOfACorner)
{
    viv().m_type = CORNER;
    viv().m_truss = true;
    EXPECT_THAT(utf8(GetAllTrussValuesAsString(&viv())),
                ElementsAre("Trusses" " (45 x 45)",
                            "Depthwise left (2):  " "  729 mm",
                            "Depthwise right (2):  " " 684 mm",
                            "Sides (4):            " " 89 mm",
                            "Front (2):            " " 684 mm",
                            "Middle (2):           " " 544 mm",
                            "Total cost:           " " 0.00 " "\u20AC",
                            ""));
}

// Lengths are truncated, not rounded, and a negative length is printed as it is. The heading
// likewise truncates 45.7 x 45.2 to 45 x 45.
TEST_F(EnglishReportTest, TrussLengthsAreCutTowardsZero)
{
    viv().m_width = 796.9;
    viv().m_trussw = 45.7;
    viv().m_trussh = 45.2;
    viv().m_type = CORNER;
    viv().m_side_baffle = 10;
    viv().m_thickness = 11;
    const std::vector<std::string> lines = utf8(GetAllTrussValuesAsString(&viv()));
    EXPECT_EQ(lines[0], "Trusses" " (45 x 45)");
    // 10 - 11 = -1; 796.9 - 45.7 - 22 = 729.2.
    EXPECT_EQ(lines[1], "Depthwise left (2):  " "  729 mm");
    EXPECT_EQ(lines[3], "Sides (4):            " " -1 mm");
}

// For a 1200 x 600 bench with a 20 mm top, 4 x 1200 + 6 x 510 + 6 x 890 = 13200 mm of truss at 10
// gives 132. The 204.00 total is 72 more, matching the 0.72 m² top at the board price 100. The
// load and strength checks follow the cost in a fixed order, then a blank line; here only their
// labels are pinned.
TEST_F(EnglishReportTest, Bench)
{
    Rack* rack = viv().GetRack();
    rack->m_width = 1200;
    rack->m_depth = 600;
    rack->m_boardthickness = 20;
    rack->m_boardprice = 100;
    rack->m_trussprice = 10;
    EXPECT_THAT(utf8(GetTrussForBenchAsString(&viv())),
                ElementsAre("Trusses" " (45 x 45):",
                            "Lengthwise (4):       " " 1200 mm",
                            "Depthwise " "(6):         510 mm",
                            "Vertical (6):         " " 890 mm",
                            "Total cost:           " " 204.00 " "\u20AC",
                            StartsWith("Load:                 "),
                            "Top size:             OK",
                            StartsWith("Struts:               "),
                            StartsWith("Struts sag:           "),
                            StartsWith("Legs (buckling):      "),
                            StartsWith("Top board:            "),
                            StartsWith("Top board sags:       "),
                            StartsWith("Bench:                "),
                            ""));
}

// A bench whose legs get no length prints not priced instead of a cost, shows no euro sign on any
// line, and gives the same error as its verdict.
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
    // GetBenchVerdictAsString returns one string, wrapped in a list so the utf8 helper can convert
    // it.
    EXPECT_THAT(utf8({GetBenchVerdictAsString(&viv())}), ElementsAre(StartsWith("ERROR: The legs")));
}

TEST_F(EnglishReportTest, SafetyBlockOfATank)
{
    // 1200 x 500 x 600 of 10 mm glass with 10 mm front, its top braced: the
    // walls need 8.4836 and 6.6516 mm, the bottom 14.2948 mm (see the
    // safety tests), shown rounded up to hundredths; the bottom's stress is
    // (14.2948 / 10)^2 = 204.3 % of the allowed.
    SetWorkedTank(viv());
    *viv().GetRack() = Rack(1200, 600);
    viv().GetRack()->m_boardthickness = 22;
    // Required thicknesses are rounded up and trailing zeros dropped: 8.4836 gives 8.49, 6.6516
    // gives 6.66 and 14.2948 gives 14.3. The 204.3 % stress prints as 205 %, also rounded up. Only
    // the bottom, thinner than it needs, gets a warning and a thickness to buy; the bench's 1.2958
    // / 1.6 shows as 81 %.
    EXPECT_THAT(utf8(GetSafetyAsString(&viv())),
                ElementsAre("",
                            "Safety (guidance, not a certificate)",
                            "Water:                470 mm, 321.7 kg",
                            "Front glass:          10 mm, needs 8.49 mm: OK",
                            "Back:                 10 mm, needs 8.49 mm: OK",
                            "Left side:            10 mm, needs 6.66 mm: OK",
                            "Right side:           10 mm, needs 6.66 mm: OK",
                            "Bottom:               10 mm, needs 14.3 mm: WARNING: unsafe (205 % of strength), buy 15 mm",
                            "Total weight:         400.2 kg",
                            // The governing check: the 22 mm board's sag with
                            // creep, 1.2958 mm of 1.6 (see the safety tests).
                            "Bench:                OK (Top board sags: 1.30 mm (at most 1.60 mm), 81 % of the limit)"));
    // Half as thick (and then some): 8 x the sag of 20 mm, 13.80 mm, fails.
    viv().GetRack()->m_boardthickness = 10;
    // With the 10 mm board only the last line, the bench, changes: 13.80 / 1.60 = 8.625, shown as
    // 863 %, and the line ends in fails.
    EXPECT_EQ(utf8(GetSafetyAsString(&viv())).back(),
              "Bench:                ERROR: Top board sags: 13.80 mm (at most 1.60 mm), 863 % of the limit: fails");
}

TEST_F(EnglishReportTest, OpenTopSaysWhatABraceWouldNeed)
{
    // The rimless tank of the safety tests: 2000 x 300 x 800, 4 mm glass,
    // 276 mm of water; open, its front needs about 5.2 mm, braced 3.924.
    SetRimlessTank(viv());
    // An open-topped tank adds what a braced top edge would need, 3.924 rounded up to 3.93, after
    // the thickness to buy. All three matchers must hold for the same line.
    EXPECT_THAT(utf8(GetSafetyAsString(&viv())),
                Contains(AllOf(StartsWith("Front glass:          4 mm, needs 5."),
                               HasSubstr("mm: WARNING: thin ("),
                               EndsWith("% of strength), buy 6 mm; open top, braced top edge needs 3.93 mm"))));
}

TEST_F(EnglishReportTest, TheStartingConstructionGreetsWithoutAWarning)
{
    // The program's first vivarium on its first bench (no top board): it
    // holds no water and its struts carry it, so no board is only a note.
    SetStartingConstruction(&viv());
    const std::vector<std::string> lines = utf8(GetSafetyAsString(&viv()));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("WARNING"))));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("ERROR"))));
    EXPECT_THAT(lines, Contains(StartsWith("Bench:                OK (")));
    EXPECT_THAT(utf8(GetTrussForBenchAsString(&viv())),
                Contains("Top board sags:       no top board: the vivarium stands on the struts"));
    // Made water-holding with glass walls, the glass bottom needs a board or
    // a mat under it: that warns.
    viv().m_type = AQUARIUM;
    viv().m_surface = GLASS;
    EXPECT_THAT(utf8({GetBenchVerdictAsString(&viv())}),
                ElementsAre(HasSubstr("WARNING: no top board: a glass bottom under water needs full support")));
}

// ResultLinesOf puts the material list followed by the safety block on top, and the truss list at
// the bottom. Both are compared with the functions' own output, so this holds whatever those lines
// say.
TEST_F(EnglishReportTest, ResultLinesEndWithTheSafetyBlock)
{
    std::vector<wxString> expected = GetAllValuesAsString(&viv());
    for (const wxString& line : GetSafetyAsString(&viv()))
        expected.push_back(line);
    const ResultLines lines = ResultLinesOf(&viv());
    EXPECT_EQ(lines.top, expected);
    EXPECT_EQ(lines.bottom, GetAllTrussValuesAsString(&viv()));
}

// Swedish text with prices in kronor; the two fixtures after it separate the language from the
// currency.
class SwedishReportTest : public StartingModelTest {
protected:
    language_t Language() const override { return SV; }
    kvistborg::Currency Currency() const override { return kvistborg::Currency::SEK; }
};

// A Swedish user who prices in euros, and an English one in kronor: the
// language never changes the unit, only the decimal separator.
class SwedishInEurosReportTest : public StartingModelTest {
protected:
    language_t Language() const override { return SV; }
};

// Swedish switches the decimal separator to a comma but keeps the euro sign.
TEST_F(SwedishInEurosReportTest, CostKeepsTheChosenCurrency)
{
    viv().m_material_price = 100;
    viv().m_glass_price = 200;
    viv().m_glass_list_price = 10;
    // The same figures as CostIsRoundedToCents in English.
    EXPECT_EQ(utf8(GetAllValuesAsString(&viv())).back(), "Total kostnad:        " "241,07 " "\u20AC");
}

class EnglishInKronorReportTest : public StartingModelTest {
protected:
    kvistborg::Currency Currency() const override { return kvistborg::Currency::SEK; }
};

// English keeps the full stop as separator and writes SEK after the figure.
TEST_F(EnglishInKronorReportTest, CostKeepsTheChosenCurrency)
{
    viv().m_material_price = 100;
    viv().m_glass_price = 200;
    viv().m_glass_list_price = 10;
    EXPECT_EQ(utf8(GetAllValuesAsString(&viv())).back(), "Total cost:           " "241.07 " "SEK");
}

// Padding counts characters, not UTF-8 bytes. Bottenarea (m²): is 16 characters plus 6 spaces, so
// its figure starts in the same column as the others despite the two-byte ².
TEST_F(SwedishReportTest, MeasurementSpacing)
{
    const std::vector<std::string> lines = utf8(GetAllValuesAsString(&viv()));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[1], "Materialåtgång");
    EXPECT_EQ(lines[2], "Botten:               " "796,00 x 560,00");
    EXPECT_EQ(lines[4], "Frontglas (2 x):      " "423,00 x 258,00");
    EXPECT_EQ(lines[6], "Övre list" ":            " "774,00 x 89,00");
    EXPECT_EQ(lines[7], "Undre list" ":           " "774,00 x 89,00");
    EXPECT_EQ(lines[10], "Bottenarea (m\u00B2):      " "0,42");
    EXPECT_EQ(lines[11], "Volym (liter):        " "190,72");
    EXPECT_EQ(lines[12], "Total kostnad:        " "0,00 " "SEK");
}

TEST_F(SwedishReportTest, SafetyBlockWarnsInSwedish)
{
    // The starting terrarium holding 150 mm of water: 61 mm of it stands on
    // the 4 mm front panes (0.4077 mm with a braced top, see the safety
    // tests; open at the top 0.54 mm: fine either way). An aquarium of the same
    // size with 4 mm glass boards needs more than 4 mm at the bottom.
    viv().m_holds_water = true;
    viv().m_water_depth = 150;
    std::vector<std::string> lines = utf8(GetSafetyAsString(&viv()));
    EXPECT_EQ(lines[1], "Säkerhet (vägledning, inget intyg)");
    // Index 3 is the front pane line, after the blank line, the heading and the water line.
    EXPECT_EQ(lines[3], "Frontglas (2 x):      4 mm, kräver 0,54 mm: OK");

    // The same size as a glass aquarium with 4 mm walls; only fragments of the bottom's warning
    // are checked, not its figures.
    viv().m_type = AQUARIUM;
    viv().m_surface = GLASS;
    viv().m_thickness = 4;
    lines = utf8(GetSafetyAsString(&viv()));
    EXPECT_THAT(lines, Contains(StartsWith("Botten:               4 mm, kräver ")));
    EXPECT_THAT(lines, Contains(HasSubstr("VARNING: osäkert (")));
    EXPECT_THAT(lines, Contains(HasSubstr(" av hållfastheten), köp ")));
    EXPECT_THAT(lines, Contains(HasSubstr("; öppen överkant, med stagad överkant behövs ")));
    EXPECT_THAT(lines, Contains(StartsWith("Total vikt:           ")));
}

// The slant of 100 shortens the top depthwise pieces: 538 - 100 = 438 and 448 - 100 = 348. The
// bottom ones keep the upright lengths of the starting model. The spacing of every line is pinned
// exactly as printed.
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
                            "Djupgående korta topp " "(1):    348 mm",
                            "Djupgående korta botten " "(1):  448 mm",
                            "Total kostnad:        " "        0,00 " "SEK",
                            ""));
}

// The Swedish corner truss list has 8 lines, like the English one. The bench's depthwise line is
// checked after the rack is set to 1200 x 600.
TEST_F(SwedishReportTest, CornerAndBenchSpacing)
{
    viv().m_type = CORNER;
    viv().m_truss = true;
    const std::vector<std::string> trusses = utf8(GetAllTrussValuesAsString(&viv()));
    ASSERT_EQ(trusses.size(), 8u);
    EXPECT_EQ(trusses[1], "Djupgående vänster (2): " " 729 mm");
    EXPECT_EQ(trusses[6], "Total kostnad:        " "   0,00 " "SEK");

    Rack* rack = viv().GetRack();
    rack->m_width = 1200;
    rack->m_depth = 600;
    EXPECT_EQ(utf8(GetTrussForBenchAsString(&viv()))[2], "Djupgående " "(6):        510 mm");
}

// The English slant list has the same lengths as the Swedish one; only the labels and their
// padding differ.
TEST_F(EnglishReportTest, SlantTrussSpacing)
{
    viv().m_type = SLANT;
    viv().m_slant = 100;
    viv().m_truss = true;
    EXPECT_THAT(utf8(GetAllTrussValuesAsString(&viv())),
                ElementsAreArray(std::vector<std::string>{
                    "Trusses" " (45 x 45)",
                    "Lengthwise (4):       " "      684 mm",
                    "Depthwise long top (2):    " " 438 mm",
                    "Depthwise long bottom (2): " " 538 mm",
                    "Depthwise short top " "(1):    348 mm",
                    "Depthwise short bottom " "(1):    448 mm",
                    "Total cost:           " "      0.00 " "\u20AC",
                    ""}));
}

} // namespace

// A sag a hair over its limit never reads as within it: 1.9301 mm against
// 1.93 mm shows 1.94 against 1.93; one exactly at it shows as equal.
TEST(SagTextTest, RoundingNeverHidesAFailingSag)
{
    // This suite has no fixture, so the language is set directly before SagText is called.
    Translate::SetLanguage(EN);
    const struct {
        double value;
        double limit;
        const char* text;
    } cases[] = {
        {1.9301, 1.93, "1.94 mm (at most 1.93 mm), 101 % of the limit"},
        {1.93, 1.9349, "1.93 mm (at most 1.93 mm), 100 % of the limit"},
        {0.63, 1.93, "0.63 mm (at most 1.93 mm), 33 % of the limit"},
    };
    // The percentage is rounded up in every case. 1.9301 / 1.93 is about 100.005 % and prints 101,
    // 1.93 / 1.9349 is about 99.75 % and prints 100, and 0.63 / 1.93 is about 32.6 % and prints
    // 33.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The fifth field is the ratio of sag to limit, matching the printed percentage. The
        // verdict is Ok in every case, so only the figures vary.
        const safety::BenchCheck check{"strut_deflection", safety::BenchVerdict::Ok, c.value, c.limit,
                                       c.value / c.limit};
        EXPECT_EQ(std::string(SagText(check).utf8_str()), c.text);
    }
}

// Glass thickness by the plate method, weights and the bench checks, with
// worked cases checked by hand (the arithmetic is in the comments).
#include "core/safety/Glass.h"
#include "core/safety/Materials.h"
#include "core/safety/Plate.h"
#include "core/safety/Safety.h"
#include "core/calc/Calculations.h"
#include "core/model/ModelTestSupport.h"
#include "core/safety/TankSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace safety;

// B = 19.2 / 3.8 = 5.052632 N/mm2.
const double kB38 = 19.2 / 3.8;

TEST(GlassTest, CoefficientsInterpolateAndHoldOutsideTheTable)
{
    struct Case {
        const char* name;
        bool wall;
        double ratio;
        double beta;
        double alpha;
    };
    const Case cases[] = {
        {"wall row", true, 1.0, 0.16, 0.022},
        {"wall between 1.0 and 1.5", true, 1.25, (0.16 + 0.26) / 2, (0.022 + 0.042) / 2},
        {"wall below the first row", true, 0.2, 0.085, 0.003},
        {"wall above the last row", true, 5.0, 0.37, 0.067},
        {"bottom square", false, 1.0, 0.2874, 0.0444},
        {"bottom a tenth into 2..3", false, 2.1, 0.6102 + 0.1 * (0.7134 - 0.6102),
         0.1110 + 0.1 * (0.1335 - 0.1110)},
        {"bottom beyond 4", false, 9.0, 0.7410, 0.1400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlateCoefficients k = c.wall ? WallCoefficients(c.ratio, TopEdge::Held) : BottomCoefficients(c.ratio);
        EXPECT_NEAR(k.beta, c.beta, 1e-12);
        EXPECT_NEAR(k.alpha, c.alpha, 1e-12);
    }
}

TEST(GlassTest, WorkedThicknesses)
{
    struct Case {
        const char* name;
        double required;
        double expected;
    };
    const Case cases[] = {
        // sqrt(0.16 x 500^3 x 1e-5 / 5.052632) = sqrt(39.583) = 6.2915
        {"wall 500 high, 500 long", WallThickness(500, 500, TopEdge::Held, 3.8, 1), 6.2915},
        // Sea water scales the pressure: x sqrt(1.025).
        {"same in sea water", WallThickness(500, 500, TopEdge::Held, 3.8, 1.025), 6.2915 * std::sqrt(1.025)},
        // Safety factor 2: B = 9.6, sqrt(200 / 9.6) = 4.5644
        {"same at safety factor 2", WallThickness(500, 500, TopEdge::Held, 2, 1), 4.5644},
        // Bottom 1200 x 600 under 470 mm: ratio 2 -> beta 0.6102;
        // sqrt(0.6102 x 0.0047 x 360000 / 5.052632) = sqrt(204.34) = 14.2948
        {"bottom 1200 x 600 under 470", BottomThickness(1200, 600, 470, 3.8, 1), 14.2948},
        {"no water", WallThickness(0, 500, TopEdge::Held, 3.8, 1), 0},
        // The glass tank builders' worked example: 1000 high, 3000 long,
        // safety factor 3.8, four edges held: beta 0.37,
        // sqrt(0.37 x 1000^3 x 1e-5 / 5.052632) = sqrt(732.29) = 27.06 mm.
        {"builders' worked example", WallThickness(1000, 3000, TopEdge::Held, 3.8, 1), 27.0609},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.required, c.expected, 1e-4);
    }
    // The derived held-top plate gives the worked example within 1 %.
    const double derived = std::sqrt(kvistborg::plate::Levy(3, kvistborg::plate::Load::Hydrostatic, TopEdge::Held).beta
                                     * 1e9 * 1e-5 / kB38);
    EXPECT_NEAR(derived, 27.06, 0.01 * 27.06);
    // w = 0.022 x 0.005 x 500^4 / (69000 x 6^3) = 0.4612 mm for 6 mm glass.
    EXPECT_NEAR(WallDeflection(500, 500, TopEdge::Held, 6, 1), 0.022 * 0.005 * 6.25e10 / (69000 * 216.0), 1e-9);
    EXPECT_NEAR(WallDeflection(500, 500, TopEdge::Held, 6, 1), 0.4612, 1e-4);
    EXPECT_EQ(WallDeflection(0, 500, TopEdge::Held, 6, 1), 0);
    EXPECT_EQ(BottomDeflection(1200, 600, 470, 0, 1), 0);
}

TEST(GlassTest, CommercialSizeAndVerdict)
{
    const struct {
        double required;
        double buy;
    } sizes[] = {{0.5, 3}, {4, 4}, {4.01, 5}, {6.2915, 8}, {14.29, 15}, {19, 19}, {19.5, 0}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.required);
        EXPECT_EQ(CommercialThickness(s.required), s.buy);
    }
    struct Case {
        const char* name;
        double chosen;
        GlassVerdict verdict;
    };
    // Required 6.2915 at SF 3.8. 6 mm keeps 3.8 x (6 / 6.2915)^2 = 3.46 (>= 2):
    // thin; 4 mm keeps 3.8 x (4 / 6.2915)^2 = 1.54: unsafe.
    const Case cases[] = {{"thicker", 8, GlassVerdict::Ok},
                          {"six", 6, GlassVerdict::Thin},
                          {"four", 4, GlassVerdict::Unsafe},
                          {"none", 0, GlassVerdict::Unsafe}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JudgeGlass(c.chosen, 6.2915, 3.8), c.verdict);
    }
    EXPECT_STREQ(VerdictKey(GlassVerdict::Thin), "thin");
    EXPECT_STREQ(VerdictKey(BenchVerdict::Warn), "warn");
}

TEST(MaterialsTest, TableAndOwnMaterial)
{
    VivData viv;
    const struct {
        surface_t surface;
        double density;
        double modulus;
    } rows[] = {{OSB, 620, 4000},     {LIGHT_WOOD, 500, 11000}, {OAK_WOOD, 700, 12000},
                {MARBLE, 2700, 50000}, {GLASS, 2500, 69000},     {CHIPBOARD, 650, 2500},
                {DARK_WOOD, 600, 10000}};
    for (const auto& r : rows) {
        SCOPED_TRACE(MaterialOf(r.surface).key);
        viv.m_surface = r.surface;
        EXPECT_EQ(BoardMaterial(viv).density, r.density);
        EXPECT_EQ(BoardMaterial(viv).modulus, r.modulus);
    }
    // "From file" starts as pine and follows the model's own figures.
    viv.m_surface = MYOWN;
    EXPECT_EQ(BoardMaterial(viv).density, MaterialOf(LIGHT_WOOD).density);
    viv.m_own_density = 800;
    viv.m_own_modulus = 9000;
    EXPECT_EQ(BoardMaterial(viv).density, 800);
    EXPECT_EQ(BoardMaterial(viv).modulus, 9000);
    // Glass weighs what its table row says: 2.5 kg per m2 and mm.
    EXPECT_EQ(GlassMaterial().density / 1000, kGlassKgPerSquareMetreMillimetre);
}

// The worked tank: water depth 500 - 10 - 20 = 470 mm.
class TankTest : public StartingModelTest {
protected:
    void SetUp() override
    {
        StartingModelTest::SetUp();
        SetWorkedTank(viv());
    }

    const PaneCheck& Pane(const std::vector<PaneCheck>& panes, const char* key)
    {
        for (const PaneCheck& p : panes)
            if (std::string(p.key) == key)
                return p;
        ADD_FAILURE() << "no pane " << key;
        return panes.front();
    }
};

TEST_F(TankTest, PanesOfTheTank)
{
    EXPECT_EQ(WaterDepth(viv()), 470);
    const std::vector<PaneCheck> panes = CheckPanes(&viv());
    ASSERT_EQ(panes.size(), 5u);
    EXPECT_STREQ(panes.back().key, "bottom");

    struct Case {
        const char* key;
        double width;
        double height;
        double required;
        double buy;
        GlassVerdict verdict;
    };
    const Case cases[] = {
        // Front and back 1178 x 478: L/H = 1178 / 470 = 2.5064, beta 0.35026;
        // sqrt(0.35026 x 470^3 x 1e-5 / 5.052632) = 8.4836
        {"front", 1178, 478, 8.4836, 10, GlassVerdict::Ok},
        {"back", 1178, 478, 8.4836, 10, GlassVerdict::Ok},
        // Sides 600 x 478: L/H = 1.2766, beta 0.21532 -> 6.6516
        {"left_side", 600, 478, 6.6516, 8, GlassVerdict::Ok},
        {"right_side", 600, 478, 6.6516, 8, GlassVerdict::Ok},
        // Bottom 1200 x 600: 14.2948; 10 mm keeps 3.8 x (10 / 14.29)^2 = 1.86.
        {"bottom", 1200, 600, 14.2948, 15, GlassVerdict::Unsafe},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const PaneCheck& p = Pane(panes, c.key);
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.chosen, 10);
        EXPECT_NEAR(p.required, c.required, 1e-4);
        EXPECT_EQ(p.buy, c.buy);
        EXPECT_EQ(p.verdict, c.verdict);
    }
    // Bottom deflection: 0.1110 x 0.0047 x 600^4 / (69000 x 1000) = 0.9799 mm.
    EXPECT_NEAR(Pane(panes, "bottom").deflection, 0.9799, 1e-4);
    EXPECT_EQ(WorstVerdict(panes), GlassVerdict::Unsafe);
}

TEST_F(TankTest, BottomOnAMatNeedsOnlyTheThickestWall)
{
    viv().m_bottom_on_mat = true;
    const std::vector<PaneCheck> panes = CheckPanes(&viv());
    const PaneCheck& bottom = Pane(panes, "bottom");
    EXPECT_TRUE(bottom.supported);
    EXPECT_DOUBLE_EQ(bottom.required, Pane(panes, "front").required);
    EXPECT_EQ(bottom.deflection, 0);
    EXPECT_EQ(bottom.verdict, GlassVerdict::Ok);
}

TEST_F(TankTest, Weight)
{
    // Water 1180 x 580 x 470 mm = 321.668 L.
    // Glass: bottom 0.72 + top halves 2 x 0.36 + front and back 2 x 1.178 x 0.478
    // + sides 2 x 0.6 x 0.478 = 3.139768 m2, x 10 mm x 2.5 = 78.4942 kg.
    const Weight w = Weigh(&viv());
    EXPECT_NEAR(w.water, 321.668, 1e-9);
    EXPECT_NEAR(w.glass, 78.4942, 1e-9);
    EXPECT_EQ(w.boards, 0);
    EXPECT_EQ(w.trusses, 0);
    EXPECT_NEAR(w.Total(), 400.1622, 1e-9);

    viv().m_sea_water = true;
    EXPECT_NEAR(Weigh(&viv()).water, 321.668 * 1.025, 1e-9);

    const std::vector<WeightItem> items = Weigh(&viv()).Items();
    ASSERT_EQ(items.size(), 6u);
    EXPECT_STREQ(items[4].key, "substrate");
    EXPECT_EQ(items[4].kg, 0);
    EXPECT_STREQ(items.back().key, "total");
    EXPECT_DOUBLE_EQ(items.back().kg, items[0].kg + items[1].kg + items[2].kg + items[3].kg + items[4].kg);
}

TEST_F(TankTest, WhatGoesInWeighsAndLoadsTheBench)
{
    // 50 mm of gravel at 1,600 kg/m3 over the inner bottom 1180 x 580:
    // 11.8 x 5.8 x 0.5 dm3 = 34.22 L x 1.6 = 54.752 kg; with 10 kg of stones
    // and roots 64.752 kg.
    const double before = Weigh(&viv()).Total();
    viv().m_substrate_depth = 50;
    viv().m_substrate_kg = 10;
    const Weight w = Weigh(&viv());
    EXPECT_NEAR(w.substrate, 64.752, 1e-9);
    EXPECT_NEAR(w.Total(), before + 64.752, 1e-9);
    EXPECT_NEAR(CheckBench(&viv()).load, before + 64.752, 1e-9);
    // A lighter substrate: sand-free soil at 1,000 kg/m3 is 34.22 kg.
    viv().m_substrate_density = 1000;
    viv().m_substrate_kg = 0;
    EXPECT_NEAR(Weigh(&viv()).substrate, 34.22, 1e-9);
}

// The tank on a bench 1200 x 600, 800 high, C24 trusses 45 x 45, top board 20.
TEST_F(TankTest, BenchUnderTheTank)
{
    Rack& rack = *viv().GetRack();
    rack = Rack(1200, 600);
    rack.m_height = 800;
    rack.m_boardthickness = 20;
    const double load = Weigh(&viv()).Total();

    BenchReport report = CheckBench(&viv());
    EXPECT_DOUBLE_EQ(report.load, load);
    // Strut: span (1200 - 45) / 2 = 577.5, q = 400.1622 x 9.81 / 2 / 1200 =
    // 1.6356 N/mm, I = 45 x 45^3 / 12 = 341718.75 mm4, E = 11000:
    // 5 q L^4 / (384 E I) = 0.6302 mm at once against 577.5 / 300 = 1.925
    // (33 %); with creep x 1.6 = 1.0083 against 577.5 / 250 = 2.31 (44 %),
    // which governs.
    EXPECT_NEAR(report.Find("strut_deflection").value, 0.6302 * 1.6, 1e-4);
    EXPECT_NEAR(report.Find("strut_deflection").limit, 2.31, 1e-12);
    EXPECT_NEAR(report.Find("strut_deflection").utilisation, 0.6302 * 1.6 / 2.31, 1e-4);
    // Bending: M = 1.6356 x 577.5^2 / 8 = 68,185 N mm, W = 45^3 / 6 =
    // 15,187.5 mm3: 4.4895 N/mm2, x 1.35 = 6.0609 against 0.6 x 24 / 1.3 =
    // 11.0769: 54.7 %.
    EXPECT_NEAR(report.Find("strut_bending").utilisation, 0.5472, 1e-3);
    // A middle leg: 5/8 of a strut's 1962.8 N = 1226.7 N on 45 x 45, 800 mm:
    // lambda_rel = 800 / 12.990 / pi x sqrt(21 / 7400) = 1.0443,
    // k = 0.5 (1 + 0.2 x 0.7443 + 1.0443^2) = 1.1197, k_c = 1 / (1.1197 +
    // sqrt(1.1197^2 - 1.0443^2)) = 0.6563; 1.35 x 1226.7 / 2025 = 0.8178
    // against 0.6563 x 0.6 x 21 / 1.3 = 6.3613: 12.9 %.
    EXPECT_NEAR(report.Find("leg_buckling").utilisation, 0.1286, 1e-3);
    // Board: three bays of 400 (two struts between the ends) by 600 - 45 = 555;
    // 555 / 400 = 1.3875 -> alpha 0.0616 + 0.0154 x 0.9375 = 0.076038;
    // p = 3925.59 N / (1200 x 600) = 0.0054522; E = 2500 (chipboard):
    // 0.076038 x 0.0054522 x 400^4 / (2500 x 20^3) = 0.5307 at once; with
    // the creep of chipboard (k_def 2.25) 0.5307 x 3.25 = 1.7248 against
    // 400 / 250 = 1.6: 108 %, the 20 mm board fails in the long run.
    EXPECT_NEAR(report.Find("board_deflection").value, 0.5307 * 3.25, 1e-3);
    EXPECT_NEAR(report.Find("board_deflection").limit, 1.6, 1e-12);
    EXPECT_EQ(report.Find("board_deflection").verdict, BenchVerdict::Error);
    // Bending of the board: beta 0.3762 + 0.0768 x 0.9375 = 0.4482;
    // 0.4482 x 0.0054522 x 400^2 / 20^2 = 0.9775 N/mm2, x 1.35 = 1.3196
    // against 0.3 x 12.5 / 1.3 = 2.8846: 45.7 %.
    EXPECT_NEAR(report.Find("board_bending").utilisation, 0.4575, 1e-3);
    EXPECT_EQ(report.Overall(), BenchVerdict::Error);
    EXPECT_STREQ(report.Governing().key, "board_deflection");

    // 22 mm: 1.7248 x (20 / 22)^3 = 1.2958 mm, 81 %: the bench holds.
    rack.m_boardthickness = 22;
    report = CheckBench(&viv());
    EXPECT_NEAR(report.Find("board_deflection").value, 1.2958, 1e-3);
    EXPECT_EQ(report.Overall(), BenchVerdict::Ok);

    struct Case {
        const char* name;
        double boardthickness;
        double width;
        const char* key;
        BenchVerdict verdict;
    };
    const Case cases[] = {
        // Half the board: 2^3 = 8 times the sag, far over its limit: fails.
        {"thin board sags", 11, 1200, "board_deflection", BenchVerdict::Error},
        // A glass bottom under water needs full support.
        {"no board", 0, 1200, "board_deflection", BenchVerdict::Warn},
        // 1100 long under a 1200 tank: it overhangs by 100.
        {"top too short", 22, 1100, "footprint", BenchVerdict::Warn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rack.m_boardthickness = c.boardthickness;
        rack.m_width = c.width;
        report = CheckBench(&viv());
        EXPECT_EQ(report.Find(c.key).verdict, c.verdict);
        EXPECT_EQ(report.Overall(), c.verdict);
    }
    EXPECT_NEAR(report.Find("footprint").value, 100, 1e-12);

    // On a mat, or with no water, no board is no warning: the struts hold.
    rack.m_width = 1200;
    rack.m_boardthickness = 0;
    viv().m_bottom_on_mat = true;
    EXPECT_EQ(CheckBench(&viv()).Overall(), BenchVerdict::Ok);
}

// Overloaded benches fail (error), they do not merely warn.
TEST_F(TankTest, OverloadedBenchFails)
{
    struct Case {
        const char* name;
        double width, height, depth;  // the tank, mm
        double truss;                 // square struts and legs, mm
        double board;                 // top board, mm
        kvistborg::StrengthClass strengthClass;
        const char* key;
        double utilisation;           // at least
    };
    const Case cases[] = {
        // 2000 x 800 x 800, about 1,490 kg: the 45 x 45 struts carry sigma_k
        // = 29 N/mm2 (above f_m,k 24), design 350 % of strength.
        {"big tank on the default bench", 2000, 800, 800, 45, 0, kvistborg::StrengthClass::C24,
         "strut_bending", 3.0},
        // 1 x 1 mm struts under a 1200 x 500 x 500 tank: nothing holds.
        {"struts of 1 mm", 1200, 500, 500, 1, 0, kvistborg::StrengthClass::C24, "strut_bending", 1000},
        // 1500 x 600 x 600 on an 18 mm board: the struts are over strength.
        {"1500 tank on 18 mm", 1500, 600, 600, 45, 18, kvistborg::StrengthClass::C24, "strut_bending", 1.0},
        // C16 is weaker than C24 by 24 / 16.
        {"1500 tank, C16", 1500, 600, 600, 45, 18, kvistborg::StrengthClass::C16, "strut_bending", 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        viv().m_width = c.width;
        viv().m_height = c.height;
        viv().m_depth = c.depth;
        viv().m_strength_class = c.strengthClass;
        Rack& rack = *viv().GetRack();
        rack = Rack(c.width, c.depth);
        rack.m_height = 800;
        rack.m_trussw = rack.m_trussh = c.truss;
        rack.m_boardthickness = c.board;
        const BenchReport report = CheckBench(&viv());
        EXPECT_GT(report.Find(c.key).utilisation, c.utilisation);
        EXPECT_EQ(report.Find(c.key).verdict, BenchVerdict::Error);
        EXPECT_EQ(report.Overall(), BenchVerdict::Error);
    }
    // The same strut in C16 is used 24 / 16 = 1.5 times as much as in C24.
    viv().m_strength_class = kvistborg::StrengthClass::C24;
    const double c24 = CheckBench(&viv()).Find("strut_bending").utilisation;
    viv().m_strength_class = kvistborg::StrengthClass::C16;
    EXPECT_NEAR(CheckBench(&viv()).Find("strut_bending").utilisation / c24, 1.5, 1e-12);
}

// A rimless tank 2000 long, 300 high, 800 deep of 4 mm glass, filled to 20
// mm under its top: 276 mm of water; the front is 1992 x 292, L/H = 7.22.
//   braced:  beta 0.37 (the table's last row); sqrt(0.37 x 276^3 x 1e-5 /
//            5.052632) = sqrt(15.397) = 3.924 mm: 4 mm would do;
//   open:    beta of the free-topped plate, about 0.66 at this length:
//            about 5.2 mm: 4 mm is thin.
TEST_F(TankTest, AnOpenTopNeedsThickerWallsAndSaysWhatABraceWouldNeed)
{
    SetRimlessTank(viv());
    viv().m_top_braced = true;
    const PaneCheck braced = Pane(CheckPanes(&viv()), "front");
    const double bottom = Pane(CheckPanes(&viv()), "bottom").required;
    EXPECT_NEAR(braced.required, 3.924, 1e-3);
    EXPECT_EQ(braced.verdict, GlassVerdict::Ok);
    EXPECT_FALSE(braced.openTop);

    viv().m_top_braced = false;
    const PaneCheck open = Pane(CheckPanes(&viv()), "front");
    EXPECT_TRUE(open.openTop);
    const double ratio = open.width / open.water;
    EXPECT_NEAR(open.required,
                std::sqrt(kvistborg::plate::FreeTopWall(ratio).beta * std::pow(276.0, 3) * 1e-5 / kB38), 1e-9);
    EXPECT_GT(open.required, 5.1);
    EXPECT_LT(open.required, 5.3);
    EXPECT_NEAR(open.bracedRequired, 3.924, 1e-3);
    EXPECT_EQ(open.verdict, GlassVerdict::Thin);
    // The stress at 4 mm over the allowed: (5.2 / 4)^2, about 170 %.
    EXPECT_NEAR(open.utilisation, std::pow(open.required / 4, 2), 1e-12);
    // The bottom is a plate held on four edges whatever the top.
    EXPECT_DOUBLE_EQ(Pane(CheckPanes(&viv()), "bottom").required, bottom);
}

TEST(RoundingTest, NeverHidesAVerdict)
{
    const struct {
        double value;
        double shown;
        int percent;
    } cases[] = {
        {6.001, 6.01, 601}, {6.0, 6.0, 600}, {5.999, 6.0, 600}, {3.9241, 3.93, 393}, {0.0, 0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(RoundUp(c.value), c.shown);
        EXPECT_EQ(Percent(c.value), c.percent);
    }
    EXPECT_EQ(Percent(1.0001), 101);
    EXPECT_EQ(Percent(HUGE_VAL), 999999);
}

TEST_F(TankTest, ImpossibleBenchIsAnErrorAndNotPriced)
{
    Rack& rack = *viv().GetRack();
    rack = Rack(1200, 600);
    rack.m_trussprice = 10;
    rack.m_boardprice = 100;
    struct Case {
        const char* name;
        double height;
        double depth;
        double trussw;
        RackProblem problem;
        const char* reasonHas;
    };
    const Case cases[] = {
        // Legs 50 - 2 x 45 = -40: before, these lowered the cost.
        {"height 50", 50, 600, 45, RackProblem::NoLegs, "90 mm"},
        {"height exactly 90", 90, 600, 45, RackProblem::NoLegs, "90 mm"},
        {"depth 80", 800, 80, 45, RackProblem::NoDepthStruts, "90 mm"},
        {"no truss width", 800, 600, 0, RackProblem::NoTrussSize, "width"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rack.m_height = c.height;
        rack.m_depth = c.depth;
        rack.m_trussw = c.trussw;
        EXPECT_EQ(rack.GetProblem(), c.problem);
        EXPECT_EQ(rack.GetTotalCost(), 0);
        EXPECT_NE(RackProblemText(rack).Find(c.reasonHas), wxNOT_FOUND) << RackProblemText(rack);
        const BenchReport report = CheckBench(&viv());
        EXPECT_EQ(report.Find("lengths").verdict, BenchVerdict::Error);
        EXPECT_EQ(report.Find("strut_deflection").verdict, BenchVerdict::Error);
        EXPECT_EQ(report.Overall(), BenchVerdict::Error);
    }
    rack.m_height = 800;
    rack.m_depth = 600;
    rack.m_trussw = 45;
    EXPECT_TRUE(rack.IsBuildable());
    EXPECT_TRUE(RackProblemText(rack).empty());
    EXPECT_GT(rack.GetTotalCost(), 0);
}

TEST_F(TankTest, FillLevelGivesTheWaterDepth)
{
    viv().m_fill_below_top = 100;
    EXPECT_EQ(WaterDepth(viv()), 500 - 10 - 100);
    // A tank made too low for its fill level holds no water, not a negative one.
    viv().m_height = 100;
    EXPECT_EQ(WaterDepth(viv()), 0);
    EXPECT_TRUE(CheckPanes(&viv()).empty());
    EXPECT_EQ(Weigh(&viv()).water, 0);
}

TEST_F(StartingModelTest, TerrariumHoldsWaterOnlyWhenAsked)
{
    // Starting values: OSB boards, two 4 mm sliding front panes 423 x 258
    // standing on the 100 mm lower baffle.
    EXPECT_FALSE(HoldsWater(viv()));
    EXPECT_EQ(WaterDepth(viv()), 0);
    EXPECT_TRUE(CheckPanes(&viv()).empty());

    viv().m_holds_water = true;
    viv().m_top_braced = true;
    viv().m_water_depth = 50;  // surface at 11 + 50 = 61, below the front glass
    EXPECT_TRUE(CheckPanes(&viv()).empty());

    viv().m_water_depth = 150;  // surface at 161: 61 mm of water on the front
    const std::vector<PaneCheck> panes = CheckPanes(&viv());
    ASSERT_EQ(panes.size(), 1u);  // wooden boards are not glass
    EXPECT_STREQ(panes[0].key, "front");
    EXPECT_EQ(panes[0].count, 2);
    EXPECT_EQ(panes[0].water, 61);
    EXPECT_EQ(panes[0].chosen, 4);
    // L/H = 423 / 61 > 3: beta 0.37; sqrt(0.37 x 61^3 x 1e-5 / 5.052632) =
    // sqrt(0.83983 / 5.052632) = 0.4077
    EXPECT_NEAR(panes[0].required, std::sqrt(0.37 * 61 * 61 * 61 * 1e-5 / kB38), 1e-12);
    EXPECT_NEAR(panes[0].required, 0.4077, 1e-4);
    // Open at the top, the free-topped plate's beta instead.
    viv().m_top_braced = false;
    EXPECT_NEAR(CheckPanes(&viv())[0].required,
                std::sqrt(kvistborg::plate::FreeTopWall(423.0 / 61).beta * 61 * 61 * 61 * 1e-5 / kB38), 1e-12);

    // Depth deeper than the inside (480 - 22 = 458) is held at the inside.
    viv().m_water_depth = 1000;
    EXPECT_EQ(WaterDepth(viv()), 458);
}

TEST_F(StartingModelTest, TerrariumWeight)
{
    // OSB 11 mm at 620 kg/m3; glass two front panes 423 x 258 of 4 mm.
    double boards = 0;
    for (planesize_t p : {getBottom(&viv()), getTop(&viv()), getUpperBaffle(&viv()),
                          getLowerBaffle(&viv()), getBack(&viv()), getLeftSide(&viv()),
                          getRightSide(&viv())})
        boards += p.x * p.y / 1e6;
    const Weight w = Weigh(&viv());
    EXPECT_NEAR(w.boards, boards * 0.011 * 620, 1e-9);
    EXPECT_NEAR(w.glass, 2 * 0.423 * 0.258 * 4 * 2.5, 1e-9);
    EXPECT_EQ(w.water, 0);
    EXPECT_EQ(w.trusses, 0);

    // A frame: 5784 mm of 45 x 45 pine = 5.784 x 0.002025 x 500 = 5.8563 kg.
    viv().m_truss = true;
    EXPECT_NEAR(Weigh(&viv()).trusses, 5.784 * 0.045 * 0.045 * 500, 1e-9);
}

TEST_F(StartingModelTest, OutOfRangeSafetyInputIsRefusedWithAReason)
{
    struct Case {
        const char* name;
        SafetyInput input;
        double value;
        const char* reasonHas;  // empty: taken
    };
    // Inside height 480 - 2 x 11 = 458; an aquarium's 480 - 11 = 469.
    const Case cases[] = {
        {"zero water depth", SafetyInput::WaterDepth, 0, "more than 0"},
        {"water over the top", SafetyInput::WaterDepth, 459, "at most 458 mm"},
        {"water to the top", SafetyInput::WaterDepth, 458, ""},
        {"fill above the top", SafetyInput::FillBelowTop, -1, "above the top"},
        {"fill leaves no water", SafetyInput::FillBelowTop, 469, "at most 468 mm"},
        {"fill level", SafetyInput::FillBelowTop, 20, ""},
        {"factor too low", SafetyInput::SafetyFactor, 1.9, "between 2 and 6"},
        {"factor too high", SafetyInput::SafetyFactor, 6.1, "between 2 and 6"},
        {"factor at the edge", SafetyInput::SafetyFactor, 6, ""},
        {"not a number", SafetyInput::SafetyFactor, std::nan(""), "Not a number"},
        {"no front glass", SafetyInput::FrontGlass, 0, "1 to 25"},
        {"no density", SafetyInput::OwnDensity, 0, "density"},
        {"no stiffness", SafetyInput::OwnModulus, -5, "stiffness"},
        {"negative substrate", SafetyInput::SubstrateKg, -1, "0 to 10000"},
        {"substrate", SafetyInput::SubstrateKg, 25, ""},
        {"substrate over the top", SafetyInput::SubstrateDepth, 459, "0 to 458 mm"},
        {"substrate layer", SafetyInput::SubstrateDepth, 60, ""},
        {"weightless substrate", SafetyInput::SubstrateDensity, 0, "more than 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString reason = RefuseSafetyInput(viv(), c.input, c.value);
        if (*c.reasonHas)
            EXPECT_NE(reason.Find(c.reasonHas), wxNOT_FOUND) << reason;
        else
            EXPECT_TRUE(reason.empty()) << reason;
    }
}

}  // namespace

namespace {

TEST_F(StartingModelTest, SafetyTextsExistInBothLanguages)
{
    for (language_t language : {EN, SV}) {
        Translate::SetLanguage(language);
        for (int k = T_SAFETY; k <= T_BENCH_R_LENGTH; ++k) {
            const wxString text = Translate::String(static_cast<string_t>(k));
            EXPECT_FALSE(text.empty()) << language << " key " << k;
            EXPECT_NE(text, Translate::String(static_cast<string_t>(1 << 20))) << language << " key " << k;
        }
    }
    Translate::SetLanguage(EN);
    const wxString english = Translate::String(T_SAFE_WARNING);
    Translate::SetLanguage(SV);
    EXPECT_NE(Translate::String(T_SAFE_WARNING), english);
}

}  // namespace

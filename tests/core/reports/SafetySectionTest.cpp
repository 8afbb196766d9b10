// The safety section of the builder's document: panes with what they have
// and need, water, weights and the bench, every unsafe line marked.
#include "core/reports/SafetySection.h"

#include "core/model/ModelTestSupport.h"
#include "core/rules/StartingConstruction.h"
#include "core/safety/TankSupport.h"

#include "support/Utf8Lines.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using kvistborg::Mark;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;


// An all-glass aquarium 1200 wide, 500 deep and 500 high of `glass` mm
// everywhere, filled to 20 mm under its braced top, on a bench of its size
// with a 22 mm top board.
void SetAquarium(VivData& viv, double glass)
{
    SetWorkedTank(viv);
    viv.m_depth = 500;
    viv.m_thickness = glass;
    viv.m_front_glass = glass;
    *viv.GetRack() = Rack(1200, 500);
    viv.GetRack()->m_boardthickness = 22;
}

class SafetySectionTest : public StartingModelTest {};

TEST_F(SafetySectionTest, SixMillimetreGlassOnALargeAquariumIsMarkedUnsafeWithWhatItNeeds)
{
    // 6 mm glass: 500 - 6 - 20 = 474 mm of water against a front pane
    // 1186 long. L / H = 2.502: beta between 0.35 (2.5) and 0.37 (3.0) is
    // 0.35010; B = 19.2 / 3.8 = 5.052632 N/mm2;
    // t = sqrt(0.3501 x 474^3 x 1e-5 / 5.052632) = sqrt(73.79) = 8.590 mm,
    // printed rounded up as 8.6. The stress at 6 mm is (8.590 / 6)^2 =
    // 205 % of the allowed; 6 mm keeps 3.8 / 2.05 = 1.85 of the safety
    // factor, under 2: unsafe.
    SetAquarium(viv(), 6);
    const kvistborg::SafetySection section = kvistborg::MakeSafetySection(&viv());
    ASSERT_FALSE(section.panes.empty());
    const kvistborg::PaneLine& front = section.panes.front();
    EXPECT_EQ(front.name.utf8_string(), "Front glass");
    EXPECT_EQ(front.chosen, 6);
    EXPECT_NEAR(front.required, 8.6, 0.0051);
    EXPECT_EQ(front.percent, 205);
    EXPECT_EQ(front.mark, Mark::Unsafe);
    EXPECT_THAT(front.verdict.utf8_string(), StartsWith("UNSAFE: buy 10 mm"));
    EXPECT_EQ(section.worst, Mark::Unsafe);

    const std::vector<std::string> lines = utf8(section.Lines());
    EXPECT_THAT(lines, Contains(StartsWith("UNSAFE Front glass (1 x) 1186 x 486 mm: 6 mm, needs 8.6 mm, 205 %")));
    EXPECT_THAT(section.Alarm().utf8_string(), StartsWith("UNSAFE: Front glass needs 8.6 mm, has 6 mm"));
    // Every unsafe pane is marked, the bottom too.
    for (const kvistborg::PaneLine& p : section.panes) {
        if (p.mark == Mark::Unsafe) {
            EXPECT_THAT(p.verdict.utf8_string(), StartsWith("UNSAFE")) << p.name;
        }
    }
}

TEST_F(SafetySectionTest, ThickEnoughGlassIsNotMarked)
{
    // 15 mm glass: 465 mm of water. The bottom, 1200 x 500 (ratio 2.4:
    // beta 0.6102 + 0.4 x 0.1032 = 0.65148), needs
    // sqrt(0.65148 x 0.00465 x 500^2 / 5.052632) = sqrt(149.89) = 12.24 mm;
    // the walls need less (front: about 8.4 mm).
    SetAquarium(viv(), 15);
    const kvistborg::SafetySection section = kvistborg::MakeSafetySection(&viv());
    ASSERT_EQ(section.panes.size(), 5u);
    for (const kvistborg::PaneLine& p : section.panes) {
        EXPECT_EQ(p.mark, Mark::Ok) << p.name;
        EXPECT_EQ(p.verdict.utf8_string(), "OK") << p.name;
    }
    EXPECT_NEAR(section.panes.back().required, 12.24, 0.011);
    EXPECT_EQ(section.worst, Mark::Ok);
    EXPECT_TRUE(section.Alarm().empty());
    const std::vector<std::string> lines = utf8(section.Lines());
    EXPECT_THAT(lines, Not(Contains(HasSubstr("UNSAFE"))));
    EXPECT_THAT(lines, Not(Contains(HasSubstr("WARNING"))));
}

TEST_F(SafetySectionTest, WaterWeightAndBenchFigures)
{
    // The worked tank of the safety tests: 470 mm of water, 321.7 kg of it
    // (fresh: 321.7 l), 400.2 kg in all; its bench's governing check is the
    // 22 mm board's sag, 81 % of the limit.
    SetWorkedTank(viv());
    *viv().GetRack() = Rack(1200, 600);
    viv().GetRack()->m_boardthickness = 22;
    const kvistborg::SafetySection section = kvistborg::MakeSafetySection(&viv());
    const std::vector<std::string> lines = utf8(section.Lines());
    EXPECT_THAT(lines, Contains("Water depth: 470 mm"));
    EXPECT_THAT(lines, Contains("Water volume: 321.7 l"));
    EXPECT_THAT(lines, Contains("Mass of the water: 321.7 kg"));
    EXPECT_THAT(lines, Contains("Total weight: 400.2 kg"));
    EXPECT_THAT(lines, Contains("Governing check: OK (Top board sags: 1.30 mm (at most 1.60 mm), 81 % of the limit)"));

    // A 10 mm board sags 863 % of its limit: the bench is unsafe, and the
    // alarm says so.
    viv().GetRack()->m_boardthickness = 10;
    const kvistborg::SafetySection weak = kvistborg::MakeSafetySection(&viv());
    EXPECT_EQ(weak.bench.front().mark, Mark::Unsafe);
    EXPECT_THAT(weak.bench.front().value.utf8_string(), StartsWith("ERROR: Top board sags: 13.80 mm"));
    EXPECT_THAT(weak.Alarm().utf8_string(), HasSubstr("Bench: ERROR: Top board sags"));
    // A verdict ending in a full stop is not given a second one.
    viv().GetRack()->m_height = 50;
    const std::string legless = kvistborg::MakeSafetySection(&viv()).Alarm().utf8_string();
    EXPECT_THAT(legless, HasSubstr("thickness). Do not fill"));
    EXPECT_THAT(legless, Not(HasSubstr("..")));
    viv().GetRack()->m_height = Rack(1200, 600).m_height;
    const std::vector<std::string> weakLines = utf8(weak.Lines());
    EXPECT_THAT(weakLines, Contains(StartsWith("UNSAFE Governing check: ERROR: Top board sags: 13.80 mm")));
    EXPECT_THAT(weakLines, Contains("UNSAFE Top board sags: UNSAFE: 13.80 mm (at most 1.60 mm), 863 % of the limit"));
    // The checks that hold are not marked.
    EXPECT_THAT(weakLines, Contains("Top size: OK"));
    EXPECT_THAT(weakLines, Contains("Struts sag: 1.01 mm (at most 2.31 mm), 44 % of the limit"));
}

TEST_F(SafetySectionTest, AVivariumWithoutWaterSaysNoPaneIsChecked)
{
    SetStartingConstruction(&viv());
    const kvistborg::SafetySection section = kvistborg::MakeSafetySection(&viv());
    EXPECT_TRUE(section.panes.empty());
    EXPECT_TRUE(section.water.empty());
    EXPECT_THAT(utf8(section.Lines()), Contains("The vivarium holds no water: no glass pane is checked."));
    EXPECT_EQ(section.worst, Mark::Ok);
}

class SwedishSafetySectionTest : public StartingModelTest {
protected:
    language_t Language() const override { return SV; }
};

TEST_F(SwedishSafetySectionTest, UnsafeReadsOsaker)
{
    SetAquarium(viv(), 6);
    const kvistborg::SafetySection section = kvistborg::MakeSafetySection(&viv());
    EXPECT_THAT(section.Alarm().utf8_string(), StartsWith("OSÄKER: Frontglas kräver 8,6 mm, har 6 mm"));
    EXPECT_THAT(utf8(section.Lines()), Contains(StartsWith("OSÄKER Frontglas")));
}

TEST_F(SafetySectionTest, KeyFiguresCarryTheVerdicts)
{
    SetAquarium(viv(), 6);
    const std::vector<kvistborg::FigureLine> figures = kvistborg::KeyFigures(&viv());
    std::vector<std::string> shown;
    for (const kvistborg::FigureLine& f : figures)
        shown.push_back(f.label.utf8_string() + ": " + f.value.utf8_string());
    EXPECT_THAT(shown, Contains("Outer size (W x D x H): 1200 x 500 x 500 mm"));
    // The bottom, 1200 x 500 (beta 0.65148 at 2.4) under 474 mm, needs
    // sqrt(0.65148 x 0.00474 x 500^2 / 5.052632) = sqrt(152.79) = 12.361 mm.
    EXPECT_THAT(shown, Contains("Glass: Front glass needs 8.6 mm, has 6 mm; Back needs 8.6 mm, has 6 mm; "
                                "Bottom needs 12.37 mm, has 6 mm"));
    EXPECT_THAT(shown, Contains(StartsWith("Bench: OK (")));
    EXPECT_THAT(shown, Contains(StartsWith("Total weight: ")));
    bool marked = false;
    for (const kvistborg::FigureLine& f : figures)
        marked = marked || (f.mark == Mark::Unsafe && f.label == "Glass");
    EXPECT_TRUE(marked);
}

}  // namespace

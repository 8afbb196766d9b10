// Every part of a vivarium can be built: a change that would leave a part
// without size, baffles without an opening or water inside the bottom is
// corrected or refused through the editor, and the user is told which
// part; a file with such numbers is brought to a buildable construction.
#include "core/rules/BuildableParts.h"

#include "core/edit/Editor.h"
#include "core/model/VivData.h"
#include "core/rules/StartingConstruction.h"
#include "core/store/DataBase.h"
#include "core/text/Translate.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using kvistborg::Change;
using kvistborg::ChangeOutcome;
using kvistborg::Editor;
using kvistborg::Field;
using kvistborg::FieldValue;
using kvistborg::PartCheck;
using kvistborg::PartFault;
using kvistborg::Verdict;

namespace {

VivData Starting()
{
    VivData v;
    SetStartingConstruction(&v);
    return v;
}

std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

// A change from the starting construction (11 mm OSB, 796 x 480 x 560,
// baffles 100, side baffles 100, trusses 45 x 45) after some set-up steps.
struct PartCase {
    const char* name;
    std::vector<Change> setup;
    std::vector<FieldValue> change;
    Verdict verdict;
    // What the reason says, in English.
    const char* reason;
    // The model after the change, from the one before it.
    std::function<void(VivData&)> expect;
};

const PartCase kPartCases[] = {
    // 100 x 100 x 100: the baffles 100 + 100 would leave the front
    // 100 / 2 + 25 = 75 wide and 100 - 2 x 11 - 200 < 0 high. They are
    // lowered together until the front has room: 38 + 38 = 76 < 78.
    {"FrontOf75By0AtA100Cube",
     {},
     {{Field::Width, 100}, {Field::Height, 100}, {Field::Depth, 100}},
     Verdict::Corrected,
     "Corrected: Front: 75 \u00d7 0 mm \u2014 the baffles leave no opening for the front.",
     [](VivData& v) {
         v.m_width = v.m_height = v.m_depth = 100;
         v.m_upper_baffle = v.m_lower_baffle = 38;
     }},
    // 480 - 22 = 458 between top and bottom: 358 + 100 leaves nothing; one
    // millimetre off each leaves the front 2 mm.
    {"BafflesThatLeaveNoOpening",
     {},
     {{Field::UpperBaffle, 358}},
     Verdict::Corrected,
     "Corrected: Front: 423 \u00d7 0 mm \u2014 the baffles leave no opening for the front.",
     [](VivData& v) {
         v.m_upper_baffle = 357;
         v.m_lower_baffle = 99;
     }},
    // 457 leaves the front 1 mm: taken as it is.
    {"BafflesThatLeaveOneMillimetre", {}, {{Field::UpperBaffle, 357}}, Verdict::Accepted, "",
     [](VivData& v) { v.m_upper_baffle = 357; }},
    // The slanting front is sqrt(480^2 + 100^2) = 490.306 long, less the two
    // boards 468.306: baffles 240 + 240 leave it nothing; 234 + 234 = 468
    // leave 0.306 mm.
    {"SlantingFrontWithoutOpening",
     {Change::Set(Field::Type, SLANT), Change::Set(Field::Slant, 100)},
     {{Field::UpperBaffle, 240}, {Field::LowerBaffle, 240}},
     Verdict::Corrected,
     "Corrected: Front: 796 \u00d7 0 mm \u2014 the baffles leave no opening for the front.",
     [](VivData& v) { v.m_upper_baffle = v.m_lower_baffle = 234; }},
    // Side baffles as wide as the corner vivarium leave its front
    // sqrt(2) x 0 / 2 = 0 wide (458 - 200 = 258 high): held 1 mm narrower.
    {"CornerFrontWithoutWidth",
     {Change::Set(Field::Type, CORNER)},
     {{Field::SideBaffles, 796}},
     Verdict::Corrected,
     "Corrected: Front: 0 \u00d7 258 mm \u2014 no part can be 0 mm or less in size.",
     [](VivData& v) { v.m_side_baffle = 795; }},
    // An aquarium filled to 400 mm under its top: at a height of 410 the
    // water would stand 10 mm over the underside, in the 11 mm bottom.
    {"AquariumWaterInTheBottomGlass",
     {Change::Set(Field::Type, AQUARIUM), Change::Set(Field::FillBelowTop, 400)},
     {{Field::Height, 410}},
     Verdict::Refused,
     "Not accepted: Water level: 10 mm over the underside \u2014 the water must stand above the 11 mm bottom.",
     [](VivData&) {}},
    // At 412 it stands 1 mm over the bottom glass.
    {"AquariumWaterJustAboveTheBottom",
     {Change::Set(Field::Type, AQUARIUM), Change::Set(Field::FillBelowTop, 400)},
     {{Field::Height, 412}},
     Verdict::Accepted,
     "",
     [](VivData& v) { v.m_height = 412; }},
    // A frame 100 wide of 45 mm trusses between 11 mm boards: the
    // lengthwise trusses would be 100 - 90 - 22 = -12 mm.
    {"FrameTrussOfNegativeLength",
     {Change::Set(Field::Truss, 1)},
     {{Field::Width, 100}},
     Verdict::Refused,
     "Not accepted: Frame, lengthwise: -12 mm \u2014 no part can be 0 mm or less in size.",
     [](VivData&) {}},
};

class PartChangeTest : public testing::TestWithParam<PartCase> {
protected:
    void SetUp() override { Translate::SetLanguage(EN); }
};

}  // namespace

TEST_P(PartChangeTest, EveryPartCanBeBuiltAfterTheChange)
{
    const PartCase& c = GetParam();
    Editor editor(Starting());
    for (const Change& step : c.setup)
        ASSERT_NE(editor.Apply(step).verdict, Verdict::Refused) << "set-up";
    ASSERT_FALSE(kvistborg::UnbuildablePart(editor.Model())) << "the set-up can be built";
    VivData expected = editor.Model();
    c.expect(expected);

    const ChangeOutcome outcome = editor.Apply(Change::Batch(c.change));

    EXPECT_EQ(outcome.verdict, c.verdict);
    EXPECT_EQ(Utf8(outcome.reason), c.reason);
    EXPECT_TRUE(editor.Model() == expected);
    EXPECT_EQ(editor.Model().m_width, expected.m_width);
    EXPECT_EQ(editor.Model().m_height, expected.m_height);
    EXPECT_EQ(editor.Model().m_upper_baffle, expected.m_upper_baffle);
    EXPECT_EQ(editor.Model().m_lower_baffle, expected.m_lower_baffle);
    EXPECT_EQ(editor.Model().m_side_baffle, expected.m_side_baffle);
    EXPECT_FALSE(kvistborg::UnbuildablePart(editor.Model()));
}

INSTANTIATE_TEST_SUITE_P(Cases, PartChangeTest, testing::ValuesIn(kPartCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The starting construction of every type has every part.
TEST(BuildablePartsTest, EveryStartingTypeCanBeBuilt)
{
    for (type_t type : {NORMAL, SLANT, CORNER, AQUARIUM}) {
        Editor editor(Starting());
        editor.Apply(Change::Set(Field::Type, type));
        EXPECT_EQ(editor.Model().m_type, type);
        EXPECT_FALSE(kvistborg::UnbuildablePart(editor.Model())) << "type " << type;
    }
}

// The part is named in the interface language.
TEST(BuildablePartsTest, NamedInSwedish)
{
    Translate::SetLanguage(SV);
    VivData v = Starting();
    v.m_width = v.m_height = v.m_depth = 100;
    v.m_upper_baffle = v.m_lower_baffle = 50;
    const PartCheck check = kvistborg::UnbuildablePart(v);
    EXPECT_EQ(check.fault, PartFault::NoOpening);
    EXPECT_EQ(Utf8(kvistborg::PartFaultText(check)),
              "Frontglas: 75 \u00d7 0 mm \u2014 listerna lämnar ingen öppning för frontglaset.");
    Translate::SetLanguage(EN);
}

// A figure a hair short of passing is shown short: a water level of
// 10.996 mm over the underside reads 10.99, not 11.
TEST(BuildablePartsTest, FailingFigureNeverRoundsToAPassingOne)
{
    Translate::SetLanguage(EN);
    VivData v = Starting();
    v.m_type = AQUARIUM;
    v.m_surface = GLASS;
    v.m_height = 411;
    v.m_fill_below_top = 400.004;
    const PartCheck check = kvistborg::UnbuildablePart(v);
    ASSERT_EQ(check.fault, PartFault::WaterInBottom);
    EXPECT_EQ(Utf8(kvistborg::PartFaultText(check)),
              "Water level: 10.99 mm over the underside \u2014 the water must stand above the 11 mm bottom.");
}

// A construction that cannot be built may be mended a step at a time: a
// change that leaves the fault it had is taken.
TEST(BuildablePartsTest, AFaultyConstructionMayBeMendedStepByStep)
{
    VivData faulty = Starting();
    faulty.m_truss = true;
    faulty.m_width = 100;
    ASSERT_EQ(kvistborg::UnbuildablePart(faulty).fault, PartFault::NoSize);
    Editor editor(faulty);
    EXPECT_EQ(editor.Apply(Change::Set(Field::Width, 101)).verdict, Verdict::Accepted);
    EXPECT_EQ(editor.Model().m_width, 101);
    EXPECT_EQ(editor.Apply(Change::Set(Field::Width, 200)).verdict, Verdict::Accepted);
    EXPECT_FALSE(kvistborg::UnbuildablePart(editor.Model()));
}

// --- Open: a settings file with such numbers ----------------------------------

namespace {

struct OpenCase {
    const char* name;
    std::function<void(VivData&)> damage;
    const char* named;  // what the reason names
    std::function<void(const VivData&)> check;
};

const OpenCase kOpenCases[] = {
    // 100 x 100 x 100 with baffles 50 + 50: lowered to 38 + 38 (< 78).
    {"FrontOf75By0AtA100Cube",
     [](VivData& v) {
         v.m_width = v.m_height = v.m_depth = 100;
         v.m_upper_baffle = v.m_lower_baffle = 50;
     },
     "Front: 75 \u00d7 0 mm",
     [](const VivData& v) {
         EXPECT_EQ(v.m_width, 100);
         EXPECT_EQ(v.m_upper_baffle, 38);
         EXPECT_EQ(v.m_lower_baffle, 38);
     }},
    // Water 410 - 400 = 10 mm over the underside of an 11 mm bottom: held
    // at ceil(410 - 11) - 1 = 398 under the top, 1 mm of water.
    {"AquariumWaterInTheBottomGlass",
     [](VivData& v) {
         v.m_type = AQUARIUM;
         v.m_surface = GLASS;
         v.m_height = 410;
         v.m_fill_below_top = 400;
     },
     "Water level: 10 mm",
     [](const VivData& v) {
         EXPECT_EQ(v.m_height, 410);
         EXPECT_EQ(v.m_fill_below_top, 398);
     }},
    // A frame whose lengthwise trusses would be -12 mm: no one number
    // mends it, so the starting numbers without a frame are taken.
    {"FrameTrussOfNegativeLength",
     [](VivData& v) {
         v.m_truss = true;
         v.m_width = 100;
     },
     "Frame, lengthwise: -12 mm",
     [](const VivData& v) {
         EXPECT_EQ(v.m_width, 796);
         EXPECT_FALSE(v.m_truss);
     }},
    // Side baffles as wide as the corner: held 1 mm narrower.
    {"CornerFrontWithoutWidth",
     [](VivData& v) {
         v.m_type = CORNER;
         v.m_side_baffle = 796;
     },
     "Front: 0 \u00d7 258 mm",
     [](const VivData& v) { EXPECT_EQ(v.m_side_baffle, 795); }},
};

class OpenPartTest : public testing::TestWithParam<OpenCase> {
protected:
    void SetUp() override
    {
        Translate::SetLanguage(EN);
        dbInit();
    }
    TempHome home;
};

}  // namespace

TEST_P(OpenPartTest, OpenedConstructionCanBeBuiltAndTheUserIsTold)
{
    const OpenCase& c = GetParam();
    VivData saved = Starting();
    c.damage(saved);
    ASSERT_TRUE(kvistborg::UnbuildablePart(saved));
    ASSERT_EQ(dbSave("Broken", &saved), 1);
    VivData loaded = Starting();
    ASSERT_EQ(dbLoad("Broken", &loaded), 1);

    Editor editor(Starting());
    const ChangeOutcome outcome = editor.Apply(Change::Open(loaded, "Broken"));

    EXPECT_EQ(outcome.verdict, Verdict::Corrected);
    EXPECT_NE(Utf8(outcome.reason).find(c.named), std::string::npos) << Utf8(outcome.reason);
    EXPECT_FALSE(kvistborg::UnbuildablePart(editor.Model()));
    c.check(editor.Model());
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenPartTest, testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

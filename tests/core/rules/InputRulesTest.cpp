// The input rules without a window: numbers in, the verdict, the first
// broken rule and the numbers to use out.
#include "core/rules/InputRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <string>

namespace kvistborg {
namespace {

// The starting numbers with some of them changed.
InputValues With(const std::map<Input, double>& changes)
{
    InputValues values = StartingInputs();
    for (const auto& [input, value] : changes)
        values[input] = value;
    return values;
}

struct RuleCase {
    const char* name;
    RuleSetting setting;
    std::map<Input, double> before;   // changes to the starting numbers
    std::map<Input, double> entered;  // the user's change on top of them
    Verdict verdict;
    Rule rule;
    std::map<Input, double> corrected;  // numbers that differ from the entered ones
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class InputRules : public testing::TestWithParam<RuleCase> {};

TEST_P(InputRules, AcceptCorrectOrRefuse)
{
    const RuleCase& c = GetParam();
    const InputValues before = With(c.before);
    std::map<Input, double> all = c.before;
    for (const auto& [input, value] : c.entered)
        all[input] = value;
    const InputValues entered = With(all);

    const RuleOutcome outcome = ApplyInputRules(before, entered, c.setting);

    EXPECT_EQ(outcome.verdict, c.verdict);
    EXPECT_EQ(static_cast<int>(outcome.rule), static_cast<int>(c.rule));
    if (c.verdict == Verdict::Refused) {
        EXPECT_TRUE(outcome.values == before);
        return;
    }
    InputValues expected = entered;
    for (const auto& [input, value] : c.corrected)
        expected[input] = value;
    for (const InputField& field : InputFields())
        EXPECT_EQ(outcome.values[field.input], expected[field.input])
            << Translate::String(field.label);
    // What is used passes every rule.
    EXPECT_EQ(static_cast<int>(BrokenRule(outcome.values, c.setting)), 0);
}

const RuleSetting kNormal{NORMAL, false};
const RuleSetting kSlanting{SLANT, false};
const RuleSetting kCorner{CORNER, false};
const RuleSetting kFrame{NORMAL, true};

// Starting numbers: T 11, W 796, H 480, D 560, U 100, L 100, S 0, B 100,
// trusses 45 x 45. sqrt(480^2 + 100^2) = 490.3.
INSTANTIATE_TEST_SUITE_P(
    Changes, InputRules,
    testing::Values(
        // 600 > 560: 559, which leaves less than two boards (15): 560 - 22.
        RuleCase{"R1_SlantBeyondDepth", kSlanting, {{Input::Slant, 100}}, {{Input::Slant, 600}},
                 Verdict::Corrected, Rule::SlantWithinDepth, {{Input::Slant, 538}}},
        // 391 + 100 > 490.3: both lowered once to 489, then the height
        // takes them (8). The front is then sqrt(489^2 + 100^2) - 22 =
        // 477.12 long: lowered 6 more times to 477 to leave it an opening.
        RuleCase{"R2_BafflesBeyondSlantLength", kSlanting, {{Input::Slant, 100}},
                 {{Input::UpperBaffle, 391}}, Verdict::Corrected,
                 Rule::BafflesWithinSlantLength,
                 {{Input::UpperBaffle, 384}, {Input::LowerBaffle, 93}, {Input::Height, 489}}},
        // Without a slant the front is the height: lowered ten times to 480,
        // then twelve more to 456, below the 480 - 22 = 458 between the
        // boards.
        RuleCase{"R2_BafflesBeyondHeight", kNormal, {}, {{Input::LowerBaffle, 400}},
                 Verdict::Corrected, Rule::BafflesWithinSlantLength,
                 {{Input::UpperBaffle, 78}, {Input::LowerBaffle, 378}}},
        // A stored slant lengthens the front, not the height: 485 -> 479,
        // then below 458 between the boards: 457.
        RuleCase{"R3_BafflesBeyondHeightNotSlanting", kNormal, {{Input::Slant, 100}},
                 {{Input::LowerBaffle, 385}}, Verdict::Corrected, Rule::BafflesWithinHeight,
                 {{Input::UpperBaffle, 86}, {Input::LowerBaffle, 371}}},
        RuleCase{"R4_UpperBelowThickness", kNormal, {}, {{Input::UpperBaffle, 5}},
                 Verdict::Corrected, Rule::UpperHoldsBoard, {{Input::UpperBaffle, 11}}},
        RuleCase{"R5_LowerBelowThickness", kNormal, {}, {{Input::LowerBaffle, 5}},
                 Verdict::Corrected, Rule::LowerHoldsBoard, {{Input::LowerBaffle, 11}}},
        // Held at the width, then 1 mm less so that the front keeps a width.
        RuleCase{"R6_SideBafflesBeyondWidth", kCorner, {}, {{Input::SideBaffles, 800}},
                 Verdict::Corrected, Rule::SideBafflesWithinWidth, {{Input::SideBaffles, 795}}},
        // The side baffles follow a narrower width, too.
        RuleCase{"R6_WidthBelowSideBaffles", kCorner, {{Input::SideBaffles, 600}},
                 {{Input::Width, 500}}, Verdict::Corrected, Rule::SideBafflesWithinWidth,
                 {{Input::SideBaffles, 499}}},
        RuleCase{"R7_BaffleBelowFrame", kFrame, {}, {{Input::UpperBaffle, 50}},
                 Verdict::Corrected, Rule::BafflesHoldFrame, {{Input::UpperBaffle, 56}}},
        // The height raised to 485 leaves the front sqrt(485^2 + 100^2) - 22
        // = 473.2: the baffles lowered six times to 473.
        RuleCase{"R8_SlantingHeightBelowBaffles", kSlanting, {{Input::Slant, 100}},
                 {{Input::UpperBaffle, 385}}, Verdict::Corrected, Rule::HeightHoldsBaffles,
                 {{Input::Height, 485}, {Input::UpperBaffle, 379}, {Input::LowerBaffle, 94}}},
        // 2 x 60 > 110: the depth becomes 120, which still leaves less than
        // 2 x 11 + 2 x 60 = 142 for the frame (16) with the slant at 0.
        RuleCase{"R9_DepthBelowTwoTrusses", kFrame, {{Input::TrussH, 60}}, {{Input::Depth, 110}},
                 Verdict::Refused, Rule::DepthHoldsTrusses, {}},
        RuleCase{"R10_WidthBelowTwoTrusses", kFrame, {{Input::TrussH, 60}}, {{Input::Width, 110}},
                 Verdict::Corrected, Rule::WidthHoldsTrusses, {{Input::Width, 120}}},
        // Baffles are at least T + TH each (7), so a height below two trusses
        // is below the baffles first; lowering them and raising them again
        // never ends.
        RuleCase{"R11_AnsweredByBaffles", kFrame, {{Input::TrussH, 60}}, {{Input::Height, 110}},
                 Verdict::Refused, Rule::BafflesWithinSlantLength, {}},
        // Boards thicker than the box allows (as a file may hold them).
        RuleCase{"R13_WidthBelowTwoBoards", kNormal, {{Input::Thickness, 60}},
                 {{Input::Width, 110}}, Verdict::Corrected, Rule::WidthHoldsBoards,
                 {{Input::Width, 120}}},
        RuleCase{"R14_DepthBelowTwoBoards", kNormal, {{Input::Thickness, 60}},
                 {{Input::Depth, 110}}, Verdict::Corrected, Rule::DepthHoldsBoards,
                 {{Input::Depth, 120}}},
        RuleCase{"R15_SlantLeavesLessThanTwoBoards", kSlanting, {{Input::Slant, 100}},
                 {{Input::Slant, 550}}, Verdict::Corrected, Rule::SlantLeavesBoards,
                 {{Input::Slant, 538}}},
        RuleCase{"R16_FrameInShallowSlantingDepth", RuleSetting{SLANT, true},
                 {{Input::Slant, 100}}, {{Input::Slant, 500}}, Verdict::Corrected,
                 Rule::SlantLeavesFrame, {{Input::Slant, 448}}},
        // 2 x 11 + 2 x 45 = 112 > 100 with the slant already 0.
        RuleCase{"R16_FrameDepthTooShallow", kFrame, {}, {{Input::Depth, 100}}, Verdict::Refused,
                 Rule::SlantLeavesFrame, {}},
        RuleCase{"Accepted_Width", kNormal, {}, {{Input::Width, 900}}, Verdict::Accepted,
                 Rule::None, {}},
        RuleCase{"Accepted_SlantWithinDepth", kSlanting, {{Input::Slant, 100}},
                 {{Input::Slant, 200}}, Verdict::Accepted, Rule::None, {}},
        RuleCase{"Accepted_FrameDepth112", kFrame, {}, {{Input::Depth, 112}}, Verdict::Accepted,
                 Rule::None, {}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST(InputRuleReasons, EveryRuleHasItsOwnSentenceInBothLanguages)
{
    for (language_t language : {EN, SV}) {
        Translate::SetLanguage(language);
        std::map<std::string, int> seen;
        for (int rule = 1; rule <= 16; ++rule) {
            const wxString text = Translate::String(ReasonOf(static_cast<Rule>(rule)));
            EXPECT_FALSE(text.StartsWith("XXX")) << rule;
            EXPECT_EQ(seen[text.utf8_string()]++, 0) << rule;
        }
    }
}

TEST(InputFieldTable, StartingValuesLieWithinTheirRanges)
{
    const InputValues start = StartingInputs();
    for (const InputField& field : InputFields()) {
        EXPECT_LE(field.min, field.start);
        EXPECT_LE(field.start, field.max);
        EXPECT_EQ(start[field.input], field.start);
    }
    EXPECT_EQ(static_cast<int>(BrokenRule(start, kNormal)), 0);
    EXPECT_EQ(static_cast<int>(BrokenRule(start, kFrame)), 0);
}

TEST(InputFieldTable, ModelKeepsWhatIsWritten)
{
    VivData model;
    InputValues values;
    double next = 1;
    for (const InputField& field : InputFields())
        values[field.input] = next++;
    WriteInputs(values, model);
    EXPECT_TRUE(ReadInputs(model) == values);
    EXPECT_EQ(model.m_old_slant, values[Input::Slant]);
}

struct ClampCase {
    const char* name;
    Input input;
    double loaded;
    double expected;
};

class LoadedValues : public testing::TestWithParam<ClampCase> {};

TEST_P(LoadedValues, AreHeldWithinTheInputsRange)
{
    const ClampCase& c = GetParam();
    VivData model;
    SetStartingValues(model);
    const InputValues start = ReadInputs(model);
    InputValues loaded = start;
    loaded[c.input] = c.loaded;
    WriteInputs(loaded, model);
    model.m_old_slant = 0;

    EXPECT_EQ(ClampModelToFields(model), true);
    EXPECT_EQ(ReadInputs(model)[c.input], c.expected);
    EXPECT_FALSE(ClampModelToFields(model)) << "a second pass changes nothing";
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    File, LoadedValues,
    testing::Values(ClampCase{"HugeWidth", Input::Width, 1e308, FieldOf(Input::Width).max},
                    ClampCase{"InfiniteWidth", Input::Width, kInf, FieldOf(Input::Width).start},
                    ClampCase{"NaNHeight", Input::Height, kNaN, FieldOf(Input::Height).start},
                    ClampCase{"MinusInfiniteDepth", Input::Depth, -kInf,
                              FieldOf(Input::Depth).start},
                    ClampCase{"MissingHeight", Input::Height, 0, FieldOf(Input::Height).min},
                    ClampCase{"NegativePrice", Input::BoardPrice, -3, 0},
                    ClampCase{"ThickBoards", Input::Thickness, 60, FieldOf(Input::Thickness).max},
                    ClampCase{"HugeTrusses", Input::TrussH, 2.1e9, FieldOf(Input::TrussH).max}),
    [](const testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.name); });

TEST(LoadedValues, TypeAndMaterialOutsideTheirChoicesBecomeTheFirst)
{
    VivData model;
    SetStartingValues(model);
    model.m_type = static_cast<type_t>(9);
    model.m_surface = static_cast<surface_t>(-2);
    EXPECT_TRUE(ClampModelToFields(model));
    EXPECT_EQ(model.m_type, NORMAL);
    EXPECT_EQ(model.m_surface, OSB);
}

TEST(LoadedValues, WithinRangeChangeNothing)
{
    VivData model;
    SetStartingValues(model);
    EXPECT_FALSE(ClampModelToFields(model));
    EXPECT_TRUE(ReadInputs(model) == StartingInputs());
}

}  // namespace
}  // namespace kvistborg

/*
 * Checks the entered numbers against an ordered list of geometric rules and, when one is broken,
 * corrects the number it names step by step until none is. BrokenRule reports the first broken
 * rule in a fixed order. Correct changes one or two numbers for that rule through Set, which makes
 * them whole and holds them to their field's range. ApplyInputRules alternates the two. It refuses
 * and returns the earlier values when a correction changes nothing or the step limit runs out.
 * ReasonOf gives each rule's translated explanation key.
 */
#include "core/rules/InputRules.h"

#include <cmath>

namespace kvistborg {

namespace {

// More corrections than any set of numbers within the ranges can need to
// come to rest: beyond this the rules keep undoing each other.
const int kMostCorrections = 20000;

// One lower: value - 1 for a positive value, 0 for 0.
double Lowered(double value)
{
    // Truncation after subtracting 0.5 gives 5 to 4 and 1 to 0, while 0 goes to -0.5, which
    // truncates to 0.
    return static_cast<int>(value - 0.5);
}

// `values[input]` := `value`, made whole and held within its range.
void Set(InputValues& values, Input input, double value)
{
    // Truncating before clamping means a result below the field's minimum rises to it. For
    // example, a height of 2 times 22.6 gives 45, which is then lifted to 100.
    values[input] = ClampToField(input, std::trunc(value));
}

// Applies the correction of `rule` to `v`.
void Correct(Rule rule, InputValues& v)
{
    // All values are read before any change, so a rule that sets two numbers bases both on the old
    // values.
    const double T = v[Input::Thickness];
    const double TH = v[Input::TrussH];
    const double U0 = v[Input::UpperBaffle];
    const double L0 = v[Input::LowerBaffle];
    switch (rule) {
    case Rule::None:
        break;
    case Rule::SlantWithinDepth:
        // The rule only allows slant up to depth, so depth 560 gives slant 559.
        Set(v, Input::Slant, v[Input::Depth] - 1);
        break;
    case Rule::BafflesWithinSlantLength:
    // Both baffles drop by 1 on each step, and the loop repeats until they fit.
    case Rule::BafflesWithinHeight:
        Set(v, Input::UpperBaffle, Lowered(U0));
        Set(v, Input::LowerBaffle, Lowered(L0));
        break;
    case Rule::UpperHoldsBoard:
        Set(v, Input::UpperBaffle, T);
        break;
    case Rule::LowerHoldsBoard:
        Set(v, Input::LowerBaffle, T);
        break;
    case Rule::SideBafflesWithinWidth:
        Set(v, Input::SideBaffles, v[Input::Width]);
        break;
    case Rule::BafflesHoldFrame:
        // Only a baffle that is below thickness plus frame height is raised to that sum.
        if (T + TH > U0)
            Set(v, Input::UpperBaffle, T + TH);
        if (T + TH > L0)
            Set(v, Input::LowerBaffle, T + TH);
        break;
    case Rule::HeightHoldsBaffles:
        Set(v, Input::Height, U0 + L0);
        break;
    case Rule::DepthHoldsTrusses:
        Set(v, Input::Depth, 2 * TH);
        break;
    case Rule::WidthHoldsTrusses:
        Set(v, Input::Width, 2 * TH);
        break;
    case Rule::HeightHoldsTrusses:
        Set(v, Input::Height, 2 * TH);
        break;
    case Rule::HeightHoldsBoards:
        Set(v, Input::Height, 2 * T);
        break;
    case Rule::WidthHoldsBoards:
        Set(v, Input::Width, 2 * T);
        break;
    case Rule::DepthHoldsBoards:
        Set(v, Input::Depth, 2 * T);
        break;
    case Rule::SlantLeavesBoards:
        // Leaves exactly twice the board thickness of depth beside the slant, for example 560 -
        // 2·12 = 536.
        Set(v, Input::Slant, v[Input::Depth] - 2 * T);
        break;
    case Rule::SlantLeavesFrame:
        Set(v, Input::Slant, v[Input::Depth] - (2 * T + 2 * TH));
        break;
    case Rule::FrontHasOpening:
        // The test uses >=, so the baffles keep dropping by 1 until they are strictly below the
        // front's room.
        Set(v, Input::UpperBaffle, Lowered(U0));
        Set(v, Input::LowerBaffle, Lowered(L0));
        break;
    case Rule::FrontHasWidth:
        // The width minus 1 satisfies the strict rule below: side baffles must stay under the
        // width.
        Set(v, Input::SideBaffles, v[Input::Width] - 1);
        break;
    }
}

// The height the front's pane and the two baffles share (Calculations.h):
// along the slanting front, or between top and bottom; without a frame
// the top and bottom boards stand within it.
double FrontRoom(const InputValues& v, const RuleSetting& setting)
{
    const double H = v[Input::Height];
    const double S = v[Input::Slant];
    // A slanting front is measured along its slope: height 480 with slant 360 gives 600. Without a
    // frame, twice the board thickness is then taken off.
    const double along = setting.type == SLANT ? std::sqrt(H * H + S * S) : H;
    return setting.frame ? along : along + (-2 * v[Input::Thickness]);
}

}  // namespace

Rule BrokenRule(const InputValues& v, const RuleSetting& setting)
{
    const double T = v[Input::Thickness];
    const double TH = v[Input::TrussH];
    const double W = v[Input::Width];
    const double H = v[Input::Height];
    const double D = v[Input::Depth];
    const double U = v[Input::UpperBaffle];
    const double L = v[Input::LowerBaffle];
    const double S = v[Input::Slant];
    const bool frame = setting.frame;

    if (S > D)
        return Rule::SlantWithinDepth;
    if (U + L > std::sqrt(H * H + S * S))
        return Rule::BafflesWithinSlantLength;
    if (U + L > H && setting.type != SLANT)
        return Rule::BafflesWithinHeight;
    if (T > U)
        return Rule::UpperHoldsBoard;
    if (T > L)
        return Rule::LowerHoldsBoard;
    if (setting.type == CORNER && v[Input::SideBaffles] > W)
        return Rule::SideBafflesWithinWidth;
    if (frame && (T + TH > U || T + TH > L))
        return Rule::BafflesHoldFrame;
    if (H < U + L)
        return Rule::HeightHoldsBaffles;
    if (frame && 2 * TH > D)
        return Rule::DepthHoldsTrusses;
    if (frame && 2 * TH > W)
        return Rule::WidthHoldsTrusses;
    if (frame && 2 * TH > H)
        return Rule::HeightHoldsTrusses;
    if (2 * T > H)
        return Rule::HeightHoldsBoards;
    if (2 * T > W)
        return Rule::WidthHoldsBoards;
    if (2 * T > D)
        return Rule::DepthHoldsBoards;
    if (2 * T > D - S)
        return Rule::SlantLeavesBoards;
    if (frame && 2 * T + 2 * TH > D - S)
        return Rule::SlantLeavesFrame;
    // An aquarium has no baffle opening, so it skips this rule.
    if (setting.type != AQUARIUM && U + L >= FrontRoom(v, setting))
        return Rule::FrontHasOpening;
    if (setting.type == CORNER && v[Input::SideBaffles] >= W)
        return Rule::FrontHasWidth;
    return Rule::None;
}

RuleOutcome ApplyInputRules(const InputValues& before, const InputValues& entered,
                            const RuleSetting& setting)
{
    RuleOutcome outcome;
    outcome.values = entered;
    // outcome.rule keeps the first rule the entered values broke, whether they end up corrected or
    // refused.
    outcome.rule = BrokenRule(entered, setting);
    if (outcome.rule == Rule::None)
        return outcome;

    InputValues& v = outcome.values;
    // The step limit stops rules that keep undoing each other from looping forever.
    for (int step = 0; step < kMostCorrections; ++step) {
        const Rule rule = BrokenRule(v, setting);
        if (rule == Rule::None) {
            outcome.verdict = Verdict::Corrected;
            return outcome;
        }
        const InputValues was = v;
        Correct(rule, v);
        // An unchanged result means clamping held the named number at its bound, so further steps
        // cannot help.
        if (v == was)
            break;  // the number the rule names is already at its bound
    }
    outcome.verdict = Verdict::Refused;
    // A refusal returns the values from before the entry, not the entered or partly corrected
    // ones.
    outcome.values = before;
    return outcome;
}

string_t ReasonOf(Rule rule)
{
    switch (rule) {
    case Rule::None: break;
    case Rule::SlantWithinDepth: return T_RULE_SLANT_DEPTH;
    case Rule::BafflesWithinSlantLength: return T_RULE_BAFFLES_FRONT;
    case Rule::BafflesWithinHeight: return T_RULE_BAFFLES_HEIGHT;
    case Rule::UpperHoldsBoard: return T_RULE_UPPER_BOARD;
    case Rule::LowerHoldsBoard: return T_RULE_LOWER_BOARD;
    case Rule::SideBafflesWithinWidth: return T_RULE_SIDE_WIDTH;
    case Rule::BafflesHoldFrame: return T_RULE_BAFFLES_FRAME;
    case Rule::HeightHoldsBaffles: return T_RULE_HEIGHT_BAFFLES;
    case Rule::DepthHoldsTrusses: return T_RULE_DEPTH_TRUSSES;
    case Rule::WidthHoldsTrusses: return T_RULE_WIDTH_TRUSSES;
    case Rule::HeightHoldsTrusses: return T_RULE_HEIGHT_TRUSSES;
    case Rule::HeightHoldsBoards: return T_RULE_HEIGHT_BOARDS;
    case Rule::WidthHoldsBoards: return T_RULE_WIDTH_BOARDS;
    case Rule::DepthHoldsBoards: return T_RULE_DEPTH_BOARDS;
    case Rule::SlantLeavesBoards: return T_RULE_SLANT_BOARDS;
    case Rule::SlantLeavesFrame: return T_RULE_SLANT_FRAME;
    case Rule::FrontHasOpening: return T_RULE_FRONT_OPENING;
    case Rule::FrontHasWidth: return T_RULE_FRONT_WIDTH;
    }
    // Rule::None and any value not listed give the accepted text.
    return T_INPUT_ACCEPTED;
}

}  // namespace kvistborg

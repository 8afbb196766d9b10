// The rules that keep a vivarium buildable. A set of entered numbers either
// passes them all, or is corrected until it does (each correction brings one
// number to the nearest value its rule allows), or is refused when no
// correction can make it pass. Values in, values and the reason out: no
// window is involved.
#pragma once

#include "core/model/VivData.h"
#include "core/rules/InputFields.h"
#include "core/text/Translate.h"

namespace kvistborg {

// What the numbers of the vivarium must meet, in the order they are checked.
enum class Rule : int {
    None = 0,
    SlantWithinDepth = 1,             // slant < depth
    BafflesWithinSlantLength = 2,     // upper + lower <= slanting front's length
    BafflesWithinHeight = 3,          // upper + lower <= height (not slanting)
    UpperHoldsBoard = 4,              // upper >= board thickness
    LowerHoldsBoard = 5,              // lower >= board thickness
    SideBafflesWithinWidth = 6,       // side baffles <= width (corner)
    BafflesHoldFrame = 7,             // each baffle >= T + TH (frame)
    HeightHoldsBaffles = 8,           // height >= upper + lower
    DepthHoldsTrusses = 9,            // depth >= 2 TH (frame)
    WidthHoldsTrusses = 10,           // width >= 2 TH (frame)
    HeightHoldsTrusses = 11,          // height >= 2 TH (frame)
    HeightHoldsBoards = 12,           // height >= 2 T
    WidthHoldsBoards = 13,            // width >= 2 T
    DepthHoldsBoards = 14,            // depth >= 2 T
    SlantLeavesBoards = 15,           // depth - slant >= 2 T
    SlantLeavesFrame = 16,            // depth - slant >= 2 T + 2 TH (frame)
    FrontHasOpening = 17,             // upper + lower < the front's room between top and bottom
    FrontHasWidth = 18,               // side baffles < width (corner)
};

// What the numbers are checked in: the type and whether it has a frame.
struct RuleSetting {
    type_t type = NORMAL;
    bool frame = false;
};

enum class Verdict { Accepted, Corrected, Refused };

struct RuleOutcome {
    Verdict verdict = Verdict::Accepted;
    // The first rule the entered numbers broke; None when accepted.
    Rule rule = Rule::None;
    // The numbers to use: the entered ones, the corrected ones, or (refused)
    // the ones from before the change.
    InputValues values;
};

// The first rule `values` break in `setting`, None when they pass.
Rule BrokenRule(const InputValues& values, const RuleSetting& setting);

// Checks `entered` (the numbers after the user's change; `before` are the
// ones from before it) and corrects them rule by rule, each number held
// within its field's range, until they pass. Numbers that cannot be brought
// to pass are refused.
RuleOutcome ApplyInputRules(const InputValues& before, const InputValues& entered,
                            const RuleSetting& setting);

// The sentence that says what `rule` asks for.
string_t ReasonOf(Rule rule);

}  // namespace kvistborg
